/*
 * Decides whether a projectile flies, waits or is destroyed, from the state of the run and of the
 * projectile's combat context.
 */
#include "Game/Combat/ProjectileGate.h"

#include "Engine/Scene/SceneObject.h"
#include "Game/Run/GameManager.h"

namespace Keepstone
{

GameManager* PassProjectileGate(SceneObject& projectile, int contextId)
{
    GameManager* run = GameManager::Instance();
    if (run && run->IsCombatContextActive(contextId))
        return run;
    if (!run || run->GameOver() || (!run->IsBattlePaused() && contextId != 0))
        projectile.Destroy();
    return nullptr;
}

} // namespace Keepstone
