/*
 * Answers from the clock, the run and the main camera whether a sound is due and worth starting.
 */
#include "Audio/Run/RunEar.h"

#include "Engine/Base/Clock.h"
#include "Engine/Render/Camera.h"
#include "Game/Enemies/EnemyUnit.h"

namespace Keepstone
{

float RunEar::Now()
{
    return static_cast<float>(Clock::Get().UnscaledTime());
}

bool RunEar::MaySound() const
{
    return run && run->IsActiveAndEnabled() && !run->GameOver() && !run->IsBattlePaused();
}

bool RunEar::IsOnScreen(const Vec3& position) const
{
    constexpr float Margin = 0.03f;
    const Camera* camera = Camera::Main();
    // Without a main camera everything counts as off screen. The margin is passed on to the
    // camera's own test.
    if (camera != nullptr && camera->Sees(position, Margin))
        return true;
    ++stage.counters.OffscreenCombatCuesSkipped;
    return false;
}

bool IsLivingIn(const EnemyUnit* enemy, int contextId)
{
    return enemy != nullptr && enemy->IsActiveAndEnabled() && enemy->currentHp > 0.0f &&
           enemy->CombatContextId == contextId;
}

} // namespace Keepstone
