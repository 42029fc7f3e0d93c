// An optional tuning layer over the start of a run: its own first ten waves, and its own grunts and runners in them.
#pragma once

#include "Core/Balance/WaveBalanceEntry.h"
#include "Core/Data/EnemyType.h"
#include "Core/Data/Validation.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Keepstone
{

class Fields;

struct EarlyGrowthEnemyOverride
{
    std::string type;
    float baseHealth = 0.0f; ///< Has no effect on a type that has health anchors.
    int goldReward = 0;

    void Describe(Fields& fields);
};

struct EarlyGrowthTrialConfig
{
    static constexpr std::string_view ResourcePath = "Balance/EarlyGrowthTrialV01";
    static constexpr int WaveCount = 10;

    bool enabled = false;
    std::string trialVersion;
    int recruitHeroCost = 0; ///< Recorded only: a recruit always costs EquipmentEconomyPricing::PaidRecruitPrice.
    bool chargeSynthesizedUpgrades = false;
    std::vector<WaveBalanceEntry> waves;
    std::vector<EarlyGrowthEnemyOverride> enemyOverrides;

    /// Reads the resource and logs one line about it. None when it is missing, malformed or invalid.
    /// A disabled trial is returned unvalidated, since it changes nothing.
    static std::optional<EarlyGrowthTrialConfig> Load();

    Validation Validate() const;

    /// Throws std::out_of_range for a number outside 1 to WaveCount.
    const WaveBalanceEntry& GetWave(int waveNumber) const;

    /// Null for a type without an override.
    const EarlyGrowthEnemyOverride* GetEnemyOverride(EnemyType type) const;

    void Describe(Fields& fields);
};

} // namespace Keepstone
