// What every listener to a run needs: the run, the stage, and the tests that decide whether something can be heard.
#pragma once

#include "Audio/SoundStage.h"
#include "Game/Run/GameManager.h"

namespace Keepstone
{

struct RunEar
{
    /// Unscaled seconds.
    static float Now();

    /// True while the run is going and not paused.
    bool MaySound() const;

    /// Counts each failure.
    bool IsOnScreen(const Vec3& position) const;

    Handle<GameManager> run;
    SoundStage& stage;
};

/// Whether the enemy exists, is active and has health left in that combat context.
bool IsLivingIn(const EnemyUnit* enemy, int contextId);

} // namespace Keepstone
