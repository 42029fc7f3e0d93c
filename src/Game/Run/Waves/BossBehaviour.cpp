/*
 * Runs the configured final boss on two separate triggers. UpdateLifecycle advances the boss's own
 * clock, which leads either to defeat at the hard limit or to repeated enrage summons.
 * OnHealthChanged compares the health ratio before and after a change and calls in each phase's
 * help once. Both go through RulesFor, which filters out other enemies, and both summon through
 * Summon, whose count goes to the final wave's metrics. The flags and times live on the boss
 * itself.
 */
#include "Game/Run/Waves/BossBehaviour.h"

#include "Engine/Base/Format.h"
#include "Engine/Base/Log.h"
#include "Game/Enemies/EnemyUnit.h"
#include "Game/Run/RunEnding.h"
#include "Game/Run/RunWorld.h"
#include "Game/Run/Waves/EnemySpawner.h"
#include "Game/Run/Waves/FinalWave.h"

#include <utility>

namespace Keepstone
{

namespace
{

// The log lines below spell out the counts of the two phase groups, so a change here needs one
// there too.
constexpr BossBehaviour::SummonGroup FirstPhaseSummons[] = {{EnemyType::Runner, 4}, {EnemyType::Tank, 2}};
constexpr BossBehaviour::SummonGroup SecondPhaseSummons[] = {{EnemyType::Grunt, 8}, {EnemyType::Elite, 1}};
constexpr BossBehaviour::SummonGroup EnrageSummons[] = {{EnemyType::Runner, 4}, {EnemyType::Tank, 3}};
constexpr float MinimumEnrageInterval = 0.1f;

std::string AliveTime(const EnemyUnit& boss)
{
    return Format::Fixed(boss.bossAliveTime, 2);
}

} // namespace

void BossBehaviour::UpdateLifecycle(EnemyUnit& boss, float deltaTime)
{
    const BossBalanceEntry* rules = RulesFor(boss);
    if (rules == nullptr)
        return;

    // A negative step counts as 0, so the clock never runs backwards.
    boss.bossAliveTime += std::max(deltaTime, 0.0f);
    const FinalWaveBalanceEntry& wave = world.content.FinalWaveRules();
    // The two modes exclude each other: with the hard limit enabled, the boss never enrages.
    if (!wave.hardTimeLimitEnabled)
        TickEnrage(boss, *rules);
    else if (boss.bossAliveTime >= wave.timeLimitSeconds)
        ending.Defeat(RunDefeatReason::BossTimeLimit);
}

void BossBehaviour::OnHealthChanged(EnemyUnit& boss, float previousRatio, float currentRatio)
{
    const BossBalanceEntry* rules = RulesFor(boss);
    if (rules == nullptr)
        return;

    // True only for a change that passes the threshold downwards. With 0.7, going from 0.75 to 0.7
    // crosses it, while 0.7 to 0.6 does not.
    const auto crosses = [&](float threshold) { return previousRatio > threshold && currentRatio <= threshold; };
    // The exchange runs only after a crossing and sets the flag for good, so a boss that heals and
    // falls again summons nothing new. With thresholds of 0.7 and 0.4, a hit from 0.75 to 0.35
    // triggers both phases, this one first.
    if (crosses(rules->firstPhaseHealthRatio) && !std::exchange(boss.firstBossPhaseTriggered, true))
    {
        finalWave.Metrics().RecordPhaseSummons(Summon(boss, FirstPhaseSummons));
        Log::Warning("[Boss] 70% phase at t={}s: summoned 4 runners and 2 tanks.", AliveTime(boss));
    }
    if (crosses(rules->secondPhaseHealthRatio) && !std::exchange(boss.secondBossPhaseTriggered, true))
    {
        finalWave.Metrics().RecordPhaseSummons(Summon(boss, SecondPhaseSummons));
        Log::Warning("[Boss] 40% phase at t={}s: summoned 8 grunts and 1 elite.", AliveTime(boss));
    }
}

void BossBehaviour::OnCompletedLoop(const EnemyUnit& boss) const
{
    if (!boss.isBoss || !world.IsConfiguredFinalWave())
        return;
    Log::Warning("[BossFinal] Boss completed loop {} at t={}s; HP {}/{}; speed {}.", boss.loopCount, AliveTime(boss),
                 Format::Fixed(boss.currentHp, 0), Format::Fixed(boss.maxHp, 0), Format::Fixed(boss.moveSpeed, 2));
}

const BossBalanceEntry* BossBehaviour::RulesFor(const EnemyUnit& enemy) const
{
    const std::optional<VelmoorSentrelBalanceConfig>& config = world.content.balanceConfig;
    return config && enemy.isBoss && !enemy.IsMiniBoss() ? &config->boss : nullptr;
}

void BossBehaviour::TickEnrage(EnemyUnit& boss, const BossBalanceEntry& rules)
{
    // A time of 0 or less means not yet scheduled.
    if (boss.nextBossEnrageAt <= 0.0f)
        boss.nextBossEnrageAt = rules.enrageAfter;
    if (boss.bossAliveTime < boss.nextBossEnrageAt)
        return;

    finalWave.Metrics().RecordEnrageSummons(Summon(boss, EnrageSummons));
    // Counts on from the planned time, not the current one, so a late step does not shift the
    // rhythm: after 60 with an interval of 15 come 75 and 90. The minimum makes the time move on
    // even when the interval is 0 or negative.
    boss.nextBossEnrageAt += std::max(rules.enrageInterval, MinimumEnrageInterval);
    finalWave.MarkEnraged();
    Log::Warning("[Boss] Enrage reinforcement at t={}s.", AliveTime(boss));
}

int BossBehaviour::Summon(const EnemyUnit& boss, std::span<const SummonGroup> groups)
{
    // Nothing may join a run that is over.
    if (world.state.GameOver())
        return 0;

    int summoned = 0;
    for (const SummonGroup& group : groups)
    {
        // Summons take the boss's own route.
        for (int index = 0; index < group.count; ++index)
            spawner.Spawn(group.type, SpawnOrigin::BossSummon, boss.routeIndex);
        summoned += group.count;
    }
    return summoned;
}

} // namespace Keepstone
