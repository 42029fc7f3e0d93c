/// Everything that follows from an enemy's death: experience, gold, lucky coins, loot, and the end of a boss fight.
#pragma once

#include "Game/Run/Kills/LootDrops.h"
#include "Game/Run/Kills/LuckyCoinLedger.h"

#include <deque>

namespace Keepstone
{

class ArtifactGrowth;
class FinalWaveMetrics;
class MiniBossStage;
class RunEnding;

class KillSettlement
{
public:
    KillSettlement(RunWorld& runWorld, ArtifactGrowth& artifactGrowth, FinalWaveMetrics& bossMetrics,
                   MiniBossStage& beastStage, RunEnding& runEnding)
        : world(runWorld), growth(artifactGrowth), metrics(bossMetrics), miniBossStage(beastStage), ending(runEnding)
    {
    }

    /// A second report of the same death does nothing, nor does one of a gold target.
    void Settle(EnemyUnit& enemy, const CombatDamageSource& lethalSource);

    LuckyCoinLedger& LuckyCoins() { return luckyCoins; }
    LootDrops& Loot() { return loot; }

private:
    void TrackHarvestStreak();

    RunWorld& world;
    ArtifactGrowth& growth;
    FinalWaveMetrics& metrics;
    MiniBossStage& miniBossStage;
    RunEnding& ending;

    LuckyCoinLedger luckyCoins{world};
    LootDrops loot{world};
    std::deque<float> harvestKills; ///< The times of the latest kills, on the run clock.
    float nextHarvestFeedbackAt = 0.0f;
};

} // namespace Keepstone
