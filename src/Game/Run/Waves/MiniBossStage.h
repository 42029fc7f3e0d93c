/// The timed fight against the mid-run boss and its finite reinforcements. It lasts its full time whatever happens.
/// Killing the boss pays its gold and wins nothing; one that survives weighs more on the pressure from then on.
#pragma once

#include "Core/Balance/MiniBossStageBalanceEntry.h"
#include "Engine/Base/Handle.h"
#include "Game/Run/Waves/ReinforcementSchedule.h"
#include "Game/Run/Waves/StageProgress.h"

#include <optional>
#include <string_view>

namespace Keepstone
{

class EnemySpawner;
class EnemyUnit;
class RunEnding;
class RunWorld;

class MiniBossStage
{
public:
    MiniBossStage(RunWorld& runWorld, EnemySpawner& enemySpawner, RunEnding& runEnding)
        : world(runWorld), spawner(enemySpawner), ending(runEnding)
    {
    }

    void Begin(const MiniBossStageBalanceEntry& stage);
    StageProgress Tick(float deltaTime);

    /// Also counts after the stage has ended. The gold has been paid by then.
    void OnDefeated(const EnemyUnit& enemy);

    /// Null before it enters and once it is dead.
    EnemyUnit* LivingBoss() const;
    std::string_view BossName() const;
    const ReinforcementSchedule& Schedule() const { return miniBossSchedule; }

private:
    void SpawnBoss();
    void SpawnReinforcement(EnemyType type);
    int ApplyTimeoutPenalty();
    StageProgress End();

    RunWorld& world;
    EnemySpawner& spawner;
    RunEnding& ending;

    std::optional<MiniBossStageBalanceEntry> activeMiniBossStage;
    Handle<EnemyUnit> activeMiniBoss;
    ReinforcementSchedule miniBossSchedule;
    float miniBossElapsed = 0.0f; ///< Since the boss entered.
    bool miniBossDefeated = false;
};

} // namespace Keepstone
