/// Follows the enemies born in the first ten waves, and the run's gold, for tuning the early game.
/// It changes nothing: its only output is log lines tagged [GrowthTrial]. Repeated reports of an enemy are ignored.
#pragma once

#include "Core/Balance/EarlyGrowthTrialConfig.h"
#include "Core/Data/WaveDefinition.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>

namespace Keepstone
{

class EnemyUnit;
class GameManager;

class EarlyGrowthTrialTelemetry
{
public:
    /// The run must have a balance configuration with a trial.
    explicit EarlyGrowthTrialTelemetry(const GameManager& owner);

    /// `entries` are the wave's groups in the order in which they will spawn.
    void BeginWave(const WaveDefinition& definition, std::span<const WaveSpawnEntry> entries);
    void CompleteSpawning();
    void CapturePressure();

    void RecordSpawn(const EnemyUnit& enemy);
    void RecordKill(const EnemyUnit& enemy);
    void RecordLoop(const EnemyUnit& enemy);

    /// Call it after the gold has changed.
    void RecordEconomy(std::string_view action, int delta);

    /// Writes the summary, once. A balance that differs from the expected one shows a change that nobody recorded.
    void Report(std::string_view reason);

private:
    using CountByType = std::array<int, AllEnemyTypes.size()>;

    /// The fate of the enemies born in one wave.
    struct WaveSample
    {
        int wave = 0;
        int planned = 0;
        int spawned = 0;
        int killed = 0;
        int killGold = 0;
        int killedBeforeLoop = 0;
        int survivedFirstLoop = 0;
        int entryOldPressure = 0;
        int peakPressure = 0; ///< While this was the newest wave.
        bool spawnComplete = false;
        bool firstLoopReported = false;
        std::optional<float> firstSpawnAt;
        float lastSpawnAt = 0.0f;
        CountByType spawnedByType{};
        CountByType killedByType{};

        int FirstLoopPending() const { return spawned - killedBeforeLoop - survivedFirstLoop; }
    };

    WaveSample* GetSample(int wave);
    WaveSample* GetSample(const EnemyUnit& enemy);
    std::string Stamp() const;
    void PrintWave(const WaveSample& sample, std::string_view reason) const;
    void TryReportFirstLoop(WaveSample& sample) const;

    const GameManager& manager;
    std::array<std::optional<WaveSample>, EarlyGrowthTrialConfig::WaveCount> waves;
    std::unordered_set<int> spawnedIds;
    std::unordered_set<int> killedIds;
    std::unordered_set<int> firstLoopIds;
    double realStart;
    int startingGold;
    int activeWave = 0;
    int income = 0;
    int spending = 0;
    int debugGold = 0;
    bool reported = false;
};

} // namespace Keepstone
