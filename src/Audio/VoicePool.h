// The eight effect voices that the three buses share: who gets one, and how loud each may be beside the others.
#pragma once

#include "Audio/AudioCue.h"
#include "Engine/Sound/SoundSource.h"

namespace Keepstone
{

class VoicePool
{
public:
    static constexpr int MaximumEffectVoices = 8;
    static constexpr int MaximumCombatVoices = 4;
    static constexpr int MaximumSignalVoices = 2; ///< The interface's limit too.

    using Volumes = std::array<float, MaximumEffectVoices>;

    struct Voice
    {
        void Stop();

        Handle<SoundSource> Source;
        VelmoorAudioBus Bus = VelmoorAudioBus::UI;
        float Gain = 0.0f;   ///< Before mixing.
        double EndsAt = 0.0; ///< In unscaled seconds.
        int Priority = 0;
        bool Active = false;
        Handle<HeroUnit> Owner;
    };

    /// Makes the sources as children of the manager's object.
    explicit VoicePool(SceneObject& manager);

    /// A free voice, or one that the cue may take over; none when it must stay silent.
    Voice* Find(VelmoorAudioBus bus, int priority, double now);

    void StopEnded(double now);
    void StopBus(VelmoorAudioBus bus);
    void StopOwned(Handle<HeroUnit> owner, std::string_view clip);

    int ActiveCount() const;
    int ActiveCount(VelmoorAudioBus bus) const;

    /// Each voice's volume at that effects level, within its bus's share and the effects limiter.
    Volumes Balance(float level) const;
    void SetVolumes(const Volumes& volumes, float factor) const;

private:
    std::array<Voice, MaximumEffectVoices> voices;
};

} // namespace Keepstone
