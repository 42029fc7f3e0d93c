// Whether a damaging projectile may fly in this frame.
#pragma once

namespace Keepstone
{

class GameManager;
class SceneObject;

/// Returns the run when the projectile may move. It waits while the battle is paused or its context is away, and its
/// object is destroyed when the run or the context has ended. The main battle, context 0, only ends with the run.
GameManager* PassProjectileGate(SceneObject& projectile, int contextId);

} // namespace Keepstone
