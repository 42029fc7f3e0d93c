// The timed fight against the mid-run boss. Times are seconds.
#pragma once

#include "Core/Balance/WaveBalanceEntry.h"
#include "Core/Data/EnemyDefinition.h"
#include "Core/Data/Validation.h"
#include "Core/Data/WaveDefinition.h"

#include <string>
#include <vector>

namespace Keepstone
{

class Fields;

struct MiniBossStageBalanceEntry
{
    static constexpr int RequiredWave = 15;

    int afterWave = RequiredWave;
    std::string bossName = "铁棘巨兽";
    std::string spriteResource = "Art/RerovivavBrute";
    float preparation = 5.0f;
    float battleDuration = 90.0f;
    float health = 120000.0f;
    float moveSpeed = 1.2f;
    int pressure = 1;
    int timeoutPressureBonus = 24; ///< Added to the boss's pressure when the time runs out.
    int goldReward = 200;
    float reinforcementDelay = 3.0f;
    std::vector<WaveGroupBalanceEntry> reinforcements;
    bool nullReinforcements = false; ///< The list was written as null, which makes the stage invalid; empty is valid.

    EnemyDefinitionPtr CreateBossDefinition() const;

    /// The reinforcements in time order.
    std::vector<FinalWaveSpawnEvent> CreateSchedule() const;

    Validation Validate() const;

    void Describe(Fields& fields);
};

} // namespace Keepstone
