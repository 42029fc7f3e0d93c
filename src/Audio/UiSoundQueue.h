// The one slot for which all the interface sounds of a frame compete.
#pragma once

#include "Game/Presentation/UiCues.h"

#include <optional>

namespace Keepstone
{

class SoundStage;

class UiSoundQueue
{
public:
    /// Replaces the waiting sound unless that one matters more.
    void Offer(VelmoorUiSound sound);

    /// Plays or drops the waiting sound. A click stays silent just after a sound that means something.
    void Serve(SoundStage& stage);

private:
    std::optional<VelmoorUiSound> pendingUi;
    double nextUiAt = 0.0;
    double semanticUiUntil = 0.0;
};

} // namespace Keepstone
