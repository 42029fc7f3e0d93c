// Waves and spawn schedules as the run controller plays them. Times are seconds.
#pragma once

#include "Core/Data/EnemyType.h"

#include <string>
#include <vector>

namespace Keepstone
{

class Fields;

/// The most enemies that one wave, stage or reinforcement list may spawn. Files that ask for more are refused.
inline constexpr int MaxScheduledSpawns = 100000;

/// One group of a wave.
struct WaveSpawnEntry
{
    EnemyType enemyType = EnemyType::Grunt;
    int count = 1;
    float spawnInterval = 1.0f;
    float preDelay = 0.0f; ///< Waited before the group's first spawn.

    void Describe(Fields& fields);
};

struct WaveDefinition
{
    std::string waveName;
    std::vector<WaveSpawnEntry> entries;
    float intermission = 5.0f; ///< From this wave's last spawn to the next wave.
    bool finalWave = false;

    /// Negative counts add nothing; the sum saturates.
    int TotalSpawnCount() const;

    void Describe(Fields& fields);
};

/// One reinforcement of the final wave or of the mini-boss stage.
struct FinalWaveSpawnEvent
{
    EnemyType enemyType = EnemyType::Grunt;
    float spawnTime = 0.0f; ///< From the start of the schedule.

    bool operator==(const FinalWaveSpawnEvent&) const = default;
};

/// The rhythm of gold stages. The stages that are played come from GoldStageBalanceEntry.
struct GoldStageDefinition
{
    int triggerEveryWaves = 5;
    float duration = 0.0f;
    float damageToGoldRatio = 0.0f;
    int rewardCap = 0;
};

} // namespace Keepstone
