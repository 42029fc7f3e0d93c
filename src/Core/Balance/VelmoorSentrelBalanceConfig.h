// The tuning of a whole run, read from one JSON resource whose keys are the field names here.
// A file is used entirely or not at all. Times are seconds.
#pragma once

#include "Core/Balance/EarlyGrowthTrialConfig.h"
#include "Core/Balance/EnemyBalanceEntry.h"
#include "Core/Balance/FinalWaveBalanceEntry.h"
#include "Core/Balance/GoldStageBalanceEntry.h"
#include "Core/Balance/HeroGrowthBalance.h"
#include "Core/Balance/MiniBossStageBalanceEntry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Keepstone
{

class Fields;

struct VelmoorSentrelBalanceConfig
{
    static constexpr std::string_view ResourcePath = "Balance/VelmoorSentrelBalanceV01";
    static constexpr int DefaultRunSeed = 20260831;

    std::string balanceVersion = "velmoor-sentrel-v1.0";
    int runSeed = DefaultRunSeed;
    int initialGold = 100;
    int pressureLimit = 150;
    float firstWaveDelay = 1.5f;
    float standardIntermission = 8.0f;
    float minimumRegularSpawnInterval = 0.0f;
    float waveHealthScale = 1.075f; ///< Growth per wave of enemies that have no health anchors.
    HeroGrowthBalance heroGrowth;
    std::vector<EnemyBalanceEntry> enemies;
    std::vector<WaveBalanceEntry> waves;
    std::vector<GoldStageBalanceEntry> goldStages;
    MiniBossStageBalanceEntry miniBossStage;
    BossBalanceEntry boss;
    FinalWaveBalanceEntry finalWave;

    /// Comes from its own resource, never from this file.
    std::optional<EarlyGrowthTrialConfig> earlyGrowthTrial;

    /// The records that the file wrote as null. They keep their defaults but count as missing, which fails their rule.
    struct NullRecords
    {
        bool heroGrowth = false;
        bool miniBossStage = false;
        bool boss = false;
        bool finalWave = false;
    } nullRecords;

    /// The valid configuration with its trial attached. None, and one logged error, when the resource is missing,
    /// malformed or invalid.
    static std::optional<VelmoorSentrelBalanceConfig> Load();

    Validation Validate() const;

    bool IsEarlyGrowthTrialEnabled() const;
    bool IsTrialWave(int waveNumber) const;
    bool ChargeSynthesizedUpgrades() const;
    int RecruitHeroCost() const;

    /// One wave per entry; an enabled trial replaces the first ten.
    std::vector<WaveDefinition> CreateWaveDefinitions() const;

    /// The type's prototype with its tuned numbers and the health of that wave.
    EnemyDefinitionPtr CreateEnemyDefinition(EnemyType type, int waveNumber, bool allowTrialOverride = true) const;

    /// Null for a type without an entry.
    const EnemyBalanceEntry* GetEnemy(EnemyType type) const;

    /// Never negative; 1 for a type without an entry.
    int GetEnemyPressure(EnemyType type) const;

    /// The stage that follows the wave, or null.
    const GoldStageBalanceEntry* GetGoldStage(int completedWave) const;
    const MiniBossStageBalanceEntry* GetMiniBossStage(int completedWave) const;

    std::vector<FinalWaveSpawnEvent> CreateFinalWaveReinforcementSchedule() const;

    void Describe(Fields& fields);
};

} // namespace Keepstone
