/// What the final boss does beyond walking: it summons help as its health falls, and once the fight has lasted too long
/// it either enrages, again and again, or wins outright. Only a run with a balance configuration has any of this.
#pragma once

#include "Core/Data/EnemyType.h"

#include <span>

namespace Keepstone
{

class EnemySpawner;
class EnemyUnit;
class FinalWave;
class RunEnding;
class RunWorld;
struct BossBalanceEntry;

class BossBehaviour
{
public:
    struct SummonGroup
    {
        EnemyType type;
        int count;
    };

    BossBehaviour(RunWorld& runWorld, EnemySpawner& enemySpawner, FinalWave& bossWave, RunEnding& runEnding)
        : world(runWorld), spawner(enemySpawner), finalWave(bossWave), ending(runEnding)
    {
    }

    /// Called from the boss's own step, so a boss that is frozen stops its clock.
    void UpdateLifecycle(EnemyUnit& boss, float deltaTime);

    /// The ratios are of maximum health. One hit may cross both thresholds.
    void OnHealthChanged(EnemyUnit& boss, float previousRatio, float currentRatio);

    void OnCompletedLoop(const EnemyUnit& boss) const;

private:
    /// Null for any enemy but a configured final boss.
    const BossBalanceEntry* RulesFor(const EnemyUnit& enemy) const;

    void TickEnrage(EnemyUnit& boss, const BossBalanceEntry& rules);

    /// Returns how many came.
    int Summon(const EnemyUnit& boss, std::span<const SummonGroup> groups);

    RunWorld& world;
    EnemySpawner& spawner;
    FinalWave& finalWave;
    RunEnding& ending;
};

} // namespace Keepstone
