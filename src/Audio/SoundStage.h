// Everything that sounds, and the mix between it: the effect voices, the music and the ambience.
// It knows nothing of a run. Its times are unscaled, so pause and game speed stretch no cue, fade or duck.
#pragma once

#include "Audio/ClipLibrary.h"
#include "Audio/MusicDeck.h"
#include "Audio/VoicePool.h"
#include "Engine/Base/Random.h"

namespace Keepstone
{

class SoundStage
{
public:
    static constexpr float AmbienceGain = 0.6f;

    explicit SoundStage(SceneObject& manager);

    /// The one road by which an effect starts. A refused cue is counted and leaves no other trace.
    bool PlayCue(const AudioCue& cue);

    /// False while no effect could be heard: without focus, or at an effects level or master volume of 0.
    bool AreEffectsAudible() const;

    /// Empty for silence. A missing clip changes nothing.
    void SetMusic(std::string_view key);
    void SetAmbienceActive(bool active);

    void StopCombatVoices();
    void StopSignalVoices();
    void StopOwnedVoices(Handle<HeroUnit> owner, std::string_view clip) { voices.StopOwned(owner, clip); }

    /// Lets any cue start at once, as a new scene expects.
    void ForgetCueTimes();

    /// Ends finished voices, and moves the duck and the fades on by this frame's time.
    void Advance();
    void Mix();

    const ClipLibrary& Clips() const { return clips; }
    const VoicePool& Voices() const { return voices; }
    const MusicDeck& Music() const { return music; }

    bool battlePaused = false;
    bool applicationMuted = false;
    AudioCounters counters;

private:
    struct Placement
    {
        float gain = 1.0f;
        float pan = 0.0f;
    };

    static std::optional<Placement> Place(const AudioCue& cue);
    bool Admits(const AudioCue& cue, double now) const;
    bool TryStart(const AudioCue& cue);
    void HoldOffAfter(const AudioCue& cue, double now);
    float DuckTarget(double now) const;
    float NextAmbienceVolume() const;

    ClipLibrary clips;
    VoicePool voices;
    MusicDeck music;
    Handle<SoundSource> ambience;
    bool ambienceActive = false;
    Random audioRandom{7192026};

    double nextCombatAt = 0.0;
    double nextSignalAt = 0.0;
    double duckUntil = 0.0;
    double skillDuckUntil = 0.0;
    float duck = 1.0f;
};

} // namespace Keepstone
