/*
 * Holds at most one interface sound between calls of Serve, which empties the slot whether or not
 * the sound then starts.
 */
#include "Audio/UiSoundQueue.h"

#include "Audio/SoundStage.h"
#include "Engine/Base/Clock.h"

#include <utility>

namespace Keepstone
{
namespace
{

// Serves twice: as each clip's own cooldown and as the gap between any two interface sounds.
constexpr float Spacing = 0.1f;
constexpr double ClickSilence = 0.16;

constexpr AudioCue UiCue(std::string_view clip, int priority, float volume)
{
    return {.clip = clip, .bus = VelmoorAudioBus::UI, .volume = volume, .cooldown = Spacing, .priority = priority};
}

/// In the order of VelmoorUiSound, then the cue of any other value.
constexpr std::array Cues{
    UiCue("ui_click", 1, 0.38f), UiCue("ui_trade", 3, 0.56f),  UiCue("ui_place", 3, 0.56f),
    UiCue("ui_grow", 3, 0.56f),  UiCue("ui_awaken", 5, 0.56f), UiCue("ui_denied", 4, 0.40f),
    UiCue("ui_card", 2, 0.44f),  UiCue("ui_click", 3, 0.56f),
};

const AudioCue& CueOf(VelmoorUiSound sound)
{
    return Cues[std::min(static_cast<size_t>(sound), Cues.size() - 1)];
}

} // namespace

void UiSoundQueue::Offer(VelmoorUiSound sound)
{
    // On equal priority the later sound wins.
    if (!pendingUi || CueOf(sound).priority >= CueOf(*pendingUi).priority)
        pendingUi = sound;
}

void UiSoundQueue::Serve(SoundStage& stage)
{
    const std::optional<VelmoorUiSound> sound = std::exchange(pendingUi, std::nullopt);
    if (!sound)
        return;

    const double now = Clock::Get().UnscaledTime();
    const bool isClick = sound == VelmoorUiSound::Click;
    // A trade sound started at second 5 holds back other sounds until 5.10 and clicks until 5.16.
    if (now < nextUiAt || (isClick && now < semanticUiUntil))
    {
        // Counted here because PlayCue, which counts its own refusals, is not reached.
        ++stage.counters.SuppressedCueCount;
    }
    else if (stage.PlayCue(CueOf(*sound)))
    {
        nextUiAt = now + Spacing;
        if (!isClick)
            semanticUiUntil = now + ClickSilence;
    }
}

} // namespace Keepstone
