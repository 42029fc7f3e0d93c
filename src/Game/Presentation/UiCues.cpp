/*
 * Sends each cue to whichever service is installed at the moment of the call.
 */
#include "Game/Presentation/UiCues.h"

#include "Game/Presentation/Presentation.h"

namespace Keepstone
{

void PlayUiCue(VelmoorUiSound sound)
{
    Presentation::Cues().PlayUi(sound);
}

bool DenyUiAction()
{
    PlayUiCue(VelmoorUiSound::Denied);
    return false;
}

} // namespace Keepstone
