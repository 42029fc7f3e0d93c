/*
 * Keeps one sample for each tracked wave and logs how its enemies fared, next to running totals of
 * income and spending. BeginWave opens a sample and makes it the active one, CompleteSpawning
 * closes its spawning, and the spawn, kill and loop records find their sample by the wave in which
 * the enemy was born, which may be an earlier one. Three sets of spawn ids make each event count
 * once per enemy. A spawn has to be recorded before the kill or loop of the same enemy, or these
 * are left out of the sample.
 */
#include "Game/Run/EarlyGrowthTrialTelemetry.h"

#include "Core/Balance/VelmoorSentrelBalanceConfig.h"
#include "Engine/Base/Clock.h"
#include "Engine/Base/Format.h"
#include "Engine/Base/Log.h"
#include "Game/Enemies/EnemyUnit.h"
#include "Game/Run/GameManager.h"

#include <fmt/format.h>

#include <utility>

namespace Keepstone
{

namespace
{

constexpr int KillsPerProgressLine = 10;

bool IsPaidEnemy(const EnemyUnit& enemy)
{
    return !enemy.isGoldTarget && !enemy.IsSummoned();
}

size_t TypeIndex(const EnemyUnit& enemy)
{
    // The enum value serves directly as an array index. GetSample checks it against the array size
    // before a count is touched.
    return static_cast<size_t>(enemy.def->enemyType);
}

std::string TrackedTypeLabels()
{
    // The counts are stored by enum value, so these labels line up with them only while
    // AllEnemyTypes lists the types in that same order.
    std::array<std::string_view, AllEnemyTypes.size()> names;
    std::ranges::transform(AllEnemyTypes, names.begin(), [](EnemyType type) { return ToString(type); });
    return fmt::format("{}", fmt::join(names, "/"));
}

std::string DescribeQueue(std::span<const WaveSpawnEntry> entries)
{
    std::vector<std::string> groups;
    for (const WaveSpawnEntry& entry : entries)
    {
        groups.push_back(
            fmt::format("{}x{}@{}s", ToString(entry.enemyType), entry.count, Format::Fixed(entry.spawnInterval, 2)));
    }
    return fmt::format("{}", fmt::join(groups, " -> "));
}

} // namespace

EarlyGrowthTrialTelemetry::EarlyGrowthTrialTelemetry(const GameManager& owner)
    : manager(owner), realStart(Clock::Get().RealTime()), startingGold(owner.Gold())
{
    const VelmoorSentrelBalanceConfig& config = *manager.BalanceConfig();
    Log::Info("[GrowthTrial][Record] seed={}; config={}; initialGold={}; "
              "gameSeconds=scaled run time excluding modal pauses, including waiting/gold phases; "
              "realSeconds=wall time including pauses; "
              "first-loop outcome=death with loopCount 0 or survival to completed loop 1 "
              "(not a specific tower's first firing window); pending samples and unspawned units are not failures. "
              "No actual-attack-idle metric is recorded.",
              config.runSeed, config.earlyGrowthTrial.value().trialVersion, startingGold);
}

void EarlyGrowthTrialTelemetry::BeginWave(const WaveDefinition& definition, std::span<const WaveSpawnEntry> entries)
{
    // Must come before activeWave changes, so that this last reading still belongs to the outgoing
    // wave.
    CapturePressure();
    if (const WaveSample* previous = GetSample(activeWave))
        PrintWave(*previous, "next-wave");

    // The number is stored even when it lies beyond the tracked waves. GetSample then finds
    // nothing for it, and the last tracked wave stops collecting pressure.
    activeWave = manager.CurrentWaveNumber();
    if (activeWave < 1 || activeWave > std::ssize(waves))
        return;

    WaveSample sample;
    sample.wave = activeWave;
    sample.planned = definition.TotalSpawnCount();
    // The peak starts from the pressure already present, so it can't end up below the entry value.
    sample.entryOldPressure = sample.peakPressure = manager.GetMonsterPressure();
    waves[static_cast<size_t>(activeWave - 1)] = sample;
    Log::Info("[GrowthTrial][WaveStart] wave={}; planned={}; entryOldPressure={}; gold={}; queue={}; {}.", activeWave,
              sample.planned, sample.entryOldPressure, manager.Gold(), DescribeQueue(entries), Stamp());
}

void EarlyGrowthTrialTelemetry::CompleteSpawning()
{
    WaveSample* sample = GetSample(activeWave);
    if (sample == nullptr)
        return;

    // Has to be set before the first-loop check, which waits for it. If every enemy is already
    // dead or past its first loop, this call is the one that reports the result.
    sample->spawnComplete = true;
    PrintWave(*sample, "spawn-complete");
    TryReportFirstLoop(*sample);
}

void EarlyGrowthTrialTelemetry::CapturePressure()
{
    if (WaveSample* sample = GetSample(activeWave))
        sample->peakPressure = std::max(sample->peakPressure, manager.GetMonsterPressure());
}

void EarlyGrowthTrialTelemetry::RecordSpawn(const EnemyUnit& enemy)
{
    WaveSample* sample = GetSample(enemy);
    // The sample is tested first, so the id of an untracked enemy never enters the set.
    if (sample == nullptr || !spawnedIds.insert(enemy.stableSpawnId).second)
        return;

    ++sample->spawned;
    ++sample->spawnedByType[TypeIndex(enemy)];
    sample->lastSpawnAt = manager.Elapsed();
    if (!sample->firstSpawnAt)
        sample->firstSpawnAt = sample->lastSpawnAt;
    CapturePressure();
}

void EarlyGrowthTrialTelemetry::RecordKill(const EnemyUnit& enemy)
{
    // Income takes in every paid enemy, bosses and later waves included. The wave sample below is
    // narrower, so the kill gold of all samples together can be less than the income.
    if (!IsPaidEnemy(enemy) || !killedIds.insert(enemy.stableSpawnId).second)
        return;
    income = SaturatingAdd(income, enemy.goldReward);

    WaveSample* sample = GetSample(enemy);
    // Without a recorded spawn the kill stays out of the sample, which keeps killed from exceeding
    // spawned.
    if (sample == nullptr || !spawnedIds.contains(enemy.stableSpawnId))
        return;

    ++sample->killed;
    ++sample->killedByType[TypeIndex(enemy)];
    sample->killGold = SaturatingAdd(sample->killGold, enemy.goldReward);
    if (enemy.loopCount == 0)
        ++sample->killedBeforeLoop;

    // With 24 planned enemies this prints at kills 1, 10, 20 and 24.
    if (sample->killed == 1 || sample->killed % KillsPerProgressLine == 0 || sample->killed == sample->planned)
        PrintWave(*sample, "kill-progress");
    TryReportFirstLoop(*sample);
}

void EarlyGrowthTrialTelemetry::RecordLoop(const EnemyUnit& enemy)
{
    WaveSample* sample = GetSample(enemy);
    // Only a living enemy that has just finished loop 1 counts as a survivor. A kill at loop 0 is
    // counted by RecordKill, so no enemy falls into both groups.
    if (sample == nullptr || enemy.currentHp <= 0.0f || enemy.loopCount != 1)
        return;
    if (!spawnedIds.contains(enemy.stableSpawnId) || !firstLoopIds.insert(enemy.stableSpawnId).second)
        return;

    ++sample->survivedFirstLoop;
    TryReportFirstLoop(*sample);
}

void EarlyGrowthTrialTelemetry::RecordEconomy(std::string_view action, int delta)
{
    // Spending is kept as a positive sum: 50 spent and a delta of -30 give 80. The subtraction is
    // done in double because it could overflow an int before it is clamped.
    if (delta < 0)
        spending = SaturateToInt(static_cast<double>(spending) - delta);
    else
        income = SaturatingAdd(income, delta);
    // This is a part of the income, not an addition to it, and so the expected balance in the
    // summary leaves it out.
    if (action == "debug-gold")
        debugGold = SaturatingAdd(debugGold, delta);

    Log::Info("[GrowthTrial][Economy] action={}; delta={}; balance={}; income={}; spent={}; debugGold={}; {}.", action,
              delta, manager.Gold(), income, spending, debugGold, Stamp());
}

void EarlyGrowthTrialTelemetry::Report(std::string_view reason)
{
    if (std::exchange(reported, true))
        return;

    CapturePressure();
    for (const std::optional<WaveSample>& sample : waves)
    {
        if (sample)
            PrintWave(*sample, reason);
    }
    // Starting with 100 gold, an income of 60 and spending of 45 give an expected balance of 115.
    Log::Info("[GrowthTrial][Summary] reason={}; initialGold={}; income={}; spent={}; debugGold={}; balance={}; "
              "expectedBalance={}; {}.",
              reason, startingGold, income, spending, debugGold, manager.Gold(),
              SaturatingAdd(startingGold, income - spending), Stamp());
}

EarlyGrowthTrialTelemetry::WaveSample* EarlyGrowthTrialTelemetry::GetSample(int wave)
{
    if (wave < 1 || wave > std::ssize(waves))
        return nullptr;
    std::optional<WaveSample>& sample = waves[static_cast<size_t>(wave - 1)];
    return sample ? &*sample : nullptr;
}

EarlyGrowthTrialTelemetry::WaveSample* EarlyGrowthTrialTelemetry::GetSample(const EnemyUnit& enemy)
{
    // The definition is tested first because TypeIndex reads through it.
    const bool tracked = enemy.def && IsPaidEnemy(enemy) && !enemy.isBoss && TypeIndex(enemy) < AllEnemyTypes.size();
    return tracked ? GetSample(enemy.sourceWaveNumber) : nullptr;
}

std::string EarlyGrowthTrialTelemetry::Stamp() const
{
    return fmt::format("gameSeconds={}; realSeconds={}; speed=X{}; phase={}; paused={}",
                       Format::Fixed(manager.Elapsed(), 2), Format::Fixed(Clock::Get().RealTime() - realStart, 2),
                       manager.BattleSpeed(), ToString(manager.Phase()), Format::Bool(manager.IsBattlePaused()));
}

void EarlyGrowthTrialTelemetry::PrintWave(const WaveSample& sample, std::string_view reason) const
{
    const float spawnSeconds = sample.firstSpawnAt ? sample.lastSpawnAt - *sample.firstSpawnAt : 0.0f;
    Log::Info("[GrowthTrial][Wave] reason={}; birthWave={}; currentWave={}; spawned={}/{}; killed={}; alive={}; "
              "types({}) spawned={} killed={}; killGold={}; entryOldPressure={}; peakPressureUntilNextWave={}; "
              "firstToLastSpawnGameSeconds={}; killedBeforeCompletedLoop={}; survivedFirstLoop={}; "
              "firstLoopPending={}; spawnComplete={}; {}.",
              reason, sample.wave, manager.CurrentWaveNumber(), sample.spawned, sample.planned, sample.killed,
              sample.spawned - sample.killed, TrackedTypeLabels(), fmt::join(sample.spawnedByType, "/"),
              fmt::join(sample.killedByType, "/"), sample.killGold, sample.entryOldPressure, sample.peakPressure,
              Format::Fixed(spawnSeconds, 2), sample.killedBeforeLoop, sample.survivedFirstLoop,
              sample.FirstLoopPending(), Format::Bool(sample.spawnComplete), Stamp());
}

void EarlyGrowthTrialTelemetry::TryReportFirstLoop(WaveSample& sample) const
{
    // Every planned enemy must have spawned and met one of the two fates: of 20 spawned, 14 killed
    // before the loop and 6 survivors leave 0 pending.
    const bool settled = sample.spawnComplete && sample.planned == sample.spawned && sample.FirstLoopPending() == 0;
    if (sample.firstLoopReported || !settled)
        return;

    sample.firstLoopReported = true;
    // Those 14 of 20 give 70.0%. The lower bound of 1 keeps a wave without enemies from dividing
    // by zero.
    const float rate =
        static_cast<float>(sample.killedBeforeLoop) * 100.0f / static_cast<float>(std::max(1, sample.spawned));
    Log::Info("[GrowthTrial][FirstLoopResolved] birthWave={}; killedBeforeCompletedLoop={}/{}; rate={}%; "
              "survivedFirstLoop={}; pending=0; {}.",
              sample.wave, sample.killedBeforeLoop, sample.spawned, Format::Fixed(rate, 1), sample.survivedFirstLoop,
              Stamp());
}

} // namespace Keepstone
