// A request for one effect sound, and the counts of what became of such requests.
#pragma once

#include "Engine/Base/Handle.h"
#include "Engine/Base/Math.h"

#include <optional>

namespace Keepstone
{

class HeroUnit;

enum class VelmoorAudioBus
{
    UI,
    Combat,
    Signal,
};

struct AudioCue
{
    /// A combat cue of this priority or more is a skill's: it ducks the music and has its own share of the mix.
    static constexpr int SkillPriority = 28;

    std::string_view clip;
    VelmoorAudioBus bus = VelmoorAudioBus::Combat;
    float volume = 1.0f;

    /// Seconds since the clip last started, on any bus.
    float cooldown = 0.0f;

    /// A higher one takes over the voice of a lower one.
    int priority = 0;

    /// In the world; heard on the combat bus only.
    std::optional<Vec3> position;

    /// The hero whose skill state the cue voices, and whose state can end it early.
    Handle<HeroUnit> owner;
};

/// For diagnostics; the game itself reads none of these.
struct AudioCounters
{
    int PlayedCueCount = 0;
    int SuppressedCueCount = 0;
    int PeakCombatVoices = 0;
    int BasicAttackCuesPlayed = 0;
    int ActiveSkillCuesPlayed = 0;
    int ActiveSkillImpactCuesPlayed = 0;
    int SkillStateCuesPlayed = 0;
    int SkillCuesExpired = 0;
    int ArtifactCuesPlayed = 0;
    int GameplaySignalsPlayed = 0;
    int OffscreenCombatCuesSkipped = 0;
};

} // namespace Keepstone
