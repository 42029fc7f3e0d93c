// Who answers the back key. On Android it only quits the game; elsewhere Escape is the back key of whatever is open,
// and inside the battle HUD it belongs to the HUD's one chain.
#pragma once

namespace Keepstone
{

class SceneObject;

/// A component that answers the back key for everything below its object.
class BackKeyOwner
{
public:
    virtual void HandleBackPressed() = 0;

protected:
    ~BackKeyOwner() = default;
};

namespace BackKey
{

/// Whether the key is the system's, which no panel may poll.
bool HandlesSystemBack();

/// Whether the key went down in this frame and is not the system's.
bool WasPressed();

/// Like WasPressed, but false for an object under a BackKeyOwner.
bool WasPressedFor(const SceneObject& object);

} // namespace BackKey
} // namespace Keepstone
