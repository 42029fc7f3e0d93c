/*
 * Runs the last wave from the boss's warning to the last scheduled reinforcement, and answers
 * questions about the fight. Begin must come first: it clears the boss, the metrics and the flags
 * and builds a fresh schedule. Without an active boss, Tick counts down the warning and then
 * spawns one; with one, it releases reinforcements by the boss's own clock, bossAliveTime. The
 * queries work out their answers from the roster, the run state, the schedule and the flags at
 * each call.
 */
#include "Game/Run/Waves/FinalWave.h"

#include "Engine/Base/Format.h"
#include "Engine/Base/Log.h"
#include "Game/Enemies/EnemyUnit.h"
#include "Game/Run/RunWorld.h"
#include "Game/Run/Waves/EnemySpawner.h"

#include <utility>

namespace Keepstone
{

namespace
{

constexpr int ReinforcementsPerLogLine = 10;

/// A gap in the schedule reads as a lull when it is longer than this, and has lasted for the grace time.
constexpr float LullGap = 2.0f;
constexpr float LullGrace = 0.25f;

// The letter is picked by the enum's numeric value, so the string must follow the order of
// EnemyType. A value past its end, or a negative one that the cast makes huge, gives '?'.
char SequenceLetter(EnemyType type)
{
    constexpr std::string_view Letters = "GRTE";
    const auto index = static_cast<size_t>(type);
    return index < Letters.size() ? Letters[index] : '?';
}

} // namespace

void FinalWave::Begin()
{
    world.enemies.ResetBoss();
    metrics.Reset();
    finalWaveBossWarningStarted = false;
    finalWaveEnraged = false;
    finalWaveSchedule = ReinforcementSchedule(world.content.FinalWaveRules().CreateSchedule());
    LogSchedule();
}

// An empty schedule is exhausted from the start, so the stage then finishes on the first tick that
// finds the boss active.
StageProgress FinalWave::Tick(float deltaTime)
{
    const EnemyUnit* boss = world.enemies.ActiveBoss();
    if (boss == nullptr)
    {
        TickWarning(deltaTime);
        return StageProgress::Running;
    }

    SpawnDueReinforcement(*boss);
    return finalWaveSchedule.IsExhausted() ? StageProgress::Finished : StageProgress::Running;
}

void FinalWave::Report(std::string_view outcome, const EnemyUnit* boss)
{
    if (world.IsConfiguredFinalWave())
        metrics.Report(outcome, boss != nullptr ? boss : world.enemies.ActiveBoss(), finalWaveSchedule);
}

bool FinalWave::IsBossWarning() const
{
    return finalWaveBossWarningStarted && !world.enemies.BossSpawned() && !world.state.GameOver();
}

float FinalWave::BossWarningRemaining() const
{
    return IsBossWarning() ? std::max(bossWarningRemaining, 0.0f) : 0.0f;
}

bool FinalWave::IsBossActive() const
{
    return world.enemies.ActiveBoss() != nullptr && !world.state.GameOver();
}

float FinalWave::BossBattleElapsed() const
{
    const EnemyUnit* boss = world.enemies.ActiveBoss();
    return boss != nullptr ? std::max(boss->bossAliveTime, 0.0f) : 0.0f;
}

int FinalWave::BossLoopCount() const
{
    const EnemyUnit* boss = world.enemies.ActiveBoss();
    return boss != nullptr ? std::max(boss->loopCount, 0) : 0;
}

// Zero means either that the time is used up or that the limit is switched off. With a limit of
// 180, a boss alive for 50 seconds leaves 130.
float FinalWave::BossHardTimeRemaining() const
{
    const FinalWaveBalanceEntry& rules = world.content.FinalWaveRules();
    return rules.hardTimeLimitEnabled ? std::max(rules.timeLimitSeconds - BossBattleElapsed(), 0.0f) : 0.0f;
}

int FinalWave::ReinforcementTotal() const
{
    if (finalWaveSchedule.Total() > 0)
        return finalWaveSchedule.Total();
    return static_cast<int>(world.content.FinalWaveRules().ReinforcementCount());
}

std::string_view FinalWave::StateText() const
{
    if (IsBossWarning())
        return "首领预告";
    if (!IsBossActive())
        return world.enemies.BossSpawned() ? "首领已离场" : "等待首领";
    if (finalWaveEnraged)
        return "狂暴增援";
    // This test must stay ahead of the next one: an empty schedule counts as exhausted, and
    // front() on no events would be undefined.
    if (finalWaveSchedule.IsExhausted())
        return "计划增援结束 / 收尾";
    if (BossBattleElapsed() < finalWaveSchedule.Events().front().spawnTime)
        return "首领先行";
    return IsInLull() ? "短暂间隔" : "增援中";
}

void FinalWave::LogSchedule() const
{
    const std::span<const FinalWaveSpawnEvent> events = finalWaveSchedule.Events();
    std::string sequence;
    for (const FinalWaveSpawnEvent& event : events)
        sequence += SequenceLetter(event.enemyType);

    Log::Info("[BossFinal] Schedule ready: Boss + {} reinforcements; first at {}s, last at {}s; sequence {}.",
              events.size(), Format::Fixed(events.empty() ? 0.0f : events.front().spawnTime, 2),
              Format::Fixed(events.empty() ? 0.0f : events.back().spawnTime, 2), sequence);
}

// The first call only arms the countdown and spends none of its own frame time. A delay of 3 with
// ticks of 0.5 therefore brings the boss on the seventh call, when the sixth subtraction reaches
// zero. A delay of 0 still takes two calls.
void FinalWave::TickWarning(float deltaTime)
{
    if (!std::exchange(finalWaveBossWarningStarted, true))
    {
        bossWarningRemaining = std::max(world.content.FinalWaveRules().bossPreDelay, 0.0f);
        Log::Warning("[BossFinal] 首领将在 {} 秒后进入战场。", Format::Fixed(bossWarningRemaining, 0));
        return;
    }

    bossWarningRemaining -= deltaTime;
    if (bossWarningRemaining > 0.0f)
        return;

    const EnemyUnit& boss = spawner.Spawn(EnemyType::Boss, SpawnOrigin::Wave, spawner.BossRoute());
    Log::Warning("[BossFinal] Boss spawned at t=0.00s; route {}; HP {}; speed {}.", boss.routeIndex,
                 Format::Fixed(boss.maxHp, 0), Format::Fixed(boss.moveSpeed, 2));
}

void FinalWave::SpawnDueReinforcement(const EnemyUnit& boss)
{
    const std::optional<FinalWaveSpawnEvent> due = finalWaveSchedule.TakeDue(boss.bossAliveTime);
    if (!due)
        return;

    spawner.Spawn(due->enemyType, SpawnOrigin::FinalWaveReinforcement, boss.routeIndex);
    const int number = finalWaveSchedule.Spawned();
    // Of 25 reinforcements, numbers 1, 10, 20 and 25 are logged.
    if (number == 1 || number % ReinforcementsPerLogLine == 0 || finalWaveSchedule.IsExhausted())
    {
        Log::Info("[BossFinal] Reinforcement {}/{} spawned at t={}s (scheduled {}s, {}, route {}).", number,
                  finalWaveSchedule.Total(), Format::Fixed(boss.bossAliveTime, 2), Format::Fixed(due->spawnTime, 2),
                  ToString(due->enemyType), boss.routeIndex);
    }
}

// Compares the scheduled times of the last event taken and the next one. With events at 10 and 13
// seconds the gap of 3 exceeds LullGap, so the lull starts just after 10.25 and lasts until the
// second event is taken; with 10 and 12 there is none. The early return keeps both indices in
// range.
bool FinalWave::IsInLull() const
{
    const auto next = static_cast<size_t>(finalWaveSchedule.Spawned());
    if (next == 0 || finalWaveSchedule.IsExhausted())
        return false;

    const float previousTime = finalWaveSchedule.Events()[next - 1].spawnTime;
    const float nextTime = finalWaveSchedule.Events()[next].spawnTime;
    return nextTime - previousTime > LullGap && BossBattleElapsed() > previousTime + LullGrace;
}

} // namespace Keepstone
