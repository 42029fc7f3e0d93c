/*
 * Lends out a fixed set of sources and works out how loud each may be. Find picks a voice, which
 * the caller stops and fills in, since it may still be sounding. Balance turns the gains of the
 * voices into volumes, limited first by group and then as a whole, but changes no source.
 * SetVolumes applies them, together with the factor the caller found for the complete mix.
 */
#include "Audio/VoicePool.h"

#include "Audio/Mixing.h"
#include "Engine/Scene/SceneObject.h"

#include <numeric>

namespace Keepstone
{
namespace
{

constexpr float EffectsCeiling = 0.9f;

/// The groups whose voices divide one share of the mix between them.
enum Group
{
    Interface,
    Signal,
    Skill,
    Regular,
    GroupCount,
};

// A share is the ceiling handed to the limiter for the summed gains of its group.
struct GroupShare
{
    float alone;
    float underSignal;    ///< A factor while a signal sounds.
    float underInterface; ///< A factor while an interface cue sounds and no signal does.
};

// The rows follow the order of Group. Regular combat under a signal gets 0.52 times 0.45, which is
// 0.234.
constexpr std::array<GroupShare, GroupCount> Shares{{
    {0.65f, 1.0f, 1.0f},
    {0.75f, 1.0f, 1.0f},
    {0.70f, 0.85f, 0.9f},
    {0.52f, 0.45f, 0.75f},
}};
// Replaces the regular share of 0.52 while a skill sounds; the factors for signal and interface
// still apply to it.
constexpr float RegularShareUnderSkill = 0.16f;

using Loads = std::array<float, GroupCount>;

Group GroupOf(const VoicePool::Voice& voice)
{
    if (voice.Bus == VelmoorAudioBus::Combat)
        return voice.Priority >= AudioCue::SkillPriority ? Skill : Regular;
    return voice.Bus == VelmoorAudioBus::UI ? Interface : Signal;
}

float ShareOf(Group group, const Loads& loads)
{
    const float share = group == Regular && loads[Skill] > 0.0f ? RegularShareUnderSkill : Shares[group].alone;
    // A signal takes precedence, so the two factors are never multiplied together.
    if (loads[Signal] > 0.0f)
        return share * Shares[group].underSignal;
    return loads[Interface] > 0.0f ? share * Shares[group].underInterface : share;
}

} // namespace

void VoicePool::Voice::Stop()
{
    Source->Stop();
    Source->clip = nullptr;
    Owner = nullptr;
    Active = false;
    // Balance also sums idle voices, so a stopped one must weigh nothing.
    Gain = 0.0f;
}

VoicePool::VoicePool(SceneObject& manager)
{
    for (size_t index = 0; index < voices.size(); ++index)
        voices[index].Source = AddSilentSource(manager, "Effect_" + std::to_string(index), false);
}

VoicePool::Voice* VoicePool::Find(VelmoorAudioBus bus, int priority, double now)
{
    // Frees finished voices first, so that no sounding one is taken over needlessly.
    StopEnded(now);
    Voice* free = nullptr;
    Voice* weakest = nullptr;
    Voice* firstCombat = nullptr;
    for (Voice& voice : voices)
    {
        if (!voice.Active)
        {
            free = free != nullptr ? free : &voice;
            continue;
        }
        // Only a strictly weaker voice of the same bus can be replaced. A cue of priority 3 facing
        // voices of 3, 2 and 1 takes the last; facing only threes it takes none.
        if (voice.Bus == bus && voice.Priority < (weakest != nullptr ? weakest->Priority : priority))
            weakest = &voice;
        if (voice.Bus == VelmoorAudioBus::Combat && firstCombat == nullptr)
            firstCombat = &voice;
    }

    // The interface bus is held to the signal limit as well, but counts its own voices.
    const bool belowLimit =
        ActiveCount(bus) < (bus == VelmoorAudioBus::Combat ? MaximumCombatVoices : MaximumSignalVoices);
    if (free != nullptr && belowLimit)
        return free;
    if (weakest != nullptr)
        return weakest;
    // With the pool full, a signal below its limit may take the first combat voice whatever its
    // priority. Null refuses the cue.
    return bus == VelmoorAudioBus::Signal && belowLimit ? firstCombat : nullptr;
}

void VoicePool::StopEnded(double now)
{
    for (Voice& voice : voices)
    {
        if (voice.Active && voice.EndsAt <= now)
            voice.Stop();
    }
}

void VoicePool::StopBus(VelmoorAudioBus bus)
{
    for (Voice& voice : voices)
    {
        if (voice.Active && voice.Bus == bus)
            voice.Stop();
    }
}

void VoicePool::StopOwned(Handle<HeroUnit> owner, std::string_view clip)
{
    for (Voice& voice : voices)
    {
        // The clip can be read because a voice is given one when it is started.
        if (voice.Active && voice.Owner == owner && voice.Source->clip->Name() == clip)
            voice.Stop();
    }
}

int VoicePool::ActiveCount() const
{
    return static_cast<int>(std::ranges::count_if(voices, &Voice::Active));
}

int VoicePool::ActiveCount(VelmoorAudioBus bus) const
{
    return static_cast<int>(
        std::ranges::count_if(voices, [bus](const Voice& voice) { return voice.Active && voice.Bus == bus; }));
}

VoicePool::Volumes VoicePool::Balance(float level) const
{
    Loads loads{};
    for (const Voice& voice : voices)
        loads[GroupOf(voice)] += voice.Gain;

    Volumes volumes{};
    std::ranges::transform(voices, volumes.begin(), [&](const Voice& voice) {
        const Group group = GroupOf(voice);
        return LimiterGain(ShareOf(group, loads), loads[group]) * level * voice.Gain;
    });

    // The groups can exceed the ceiling together: interface and signal alone may claim 0.65 and
    // 0.75, against 0.9 for all effects.
    const float limit = LimiterGain(EffectsCeiling, std::accumulate(volumes.begin(), volumes.end(), 0.0f));
    for (float& volume : volumes)
        volume *= limit;
    return volumes;
}

void VoicePool::SetVolumes(const Volumes& volumes, float factor) const
{
    for (size_t index = 0; index < voices.size(); ++index)
        voices[index].Source->SetVolume(volumes[index] * factor);
}

} // namespace Keepstone
