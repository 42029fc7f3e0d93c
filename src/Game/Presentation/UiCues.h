/// The sounds with which the player's commands are confirmed and refused. The class is also the silent form.
#pragma once

namespace Keepstone
{

enum class VelmoorUiSound
{
    Click,
    Trade,
    Place,
    Grow,
    Awaken,
    Denied,
    Card,
};

class UiCues
{
public:
    virtual ~UiCues() = default;

    virtual void PlayUi(VelmoorUiSound /*sound*/) {}
};

/// Plays the cue through the installed service.
void PlayUiCue(VelmoorUiSound sound);

/// Plays the refusal cue. Always false, so that a command can return it.
bool DenyUiAction();

} // namespace Keepstone
