/*
 * Collects figures on the final boss fight and writes them out as one summary line. Tick samples
 * the roster for the pressure peak and for the stretches in which no hero had the boss, or any
 * living enemy, in range; damage, kills and summons are pushed in through the Record methods.
 * Those methods don't check that the fight is on, as Tick does, so their callers must decide that.
 * All figures live in one Tally, which Reset clears at once.
 */
#include "Game/Run/Waves/FinalWaveMetrics.h"

#include "Engine/Base/Format.h"
#include "Engine/Base/Log.h"
#include "Game/Enemies/EnemyUnit.h"
#include "Game/Heroes/HeroUnit.h"
#include "Game/Run/RunWorld.h"
#include "Game/Run/Waves/ReinforcementSchedule.h"

#include <utility>

namespace Keepstone
{

// A satisfied step ends the current stretch but keeps the record. Two unsatisfied steps of 0.5 and
// then a satisfied one leave current at 0 and longest at 1. A negative step adds nothing.
void FinalWaveMetrics::Drought::Advance(bool satisfied, float deltaTime)
{
    current = satisfied ? 0.0f : current + std::max(deltaTime, 0.0f);
    longest = std::max(longest, current);
}

void FinalWaveMetrics::Tick(float deltaTime)
{
    const EnemyUnit* boss = world.enemies.ActiveBoss();
    if (boss == nullptr || !world.IsConfiguredFinalWave() || world.state.GameOver())
        return;

    CapturePressurePeak();
    const bool hasTarget = std::ranges::any_of(world.enemies.All(), [this](const Handle<EnemyUnit>& enemy) {
        return enemy && enemy->currentHp > 0.0f && IsInAnyHeroRange(*enemy);
    });
    tally.bossNoCoverage.Advance(IsInAnyHeroRange(*boss), deltaTime);
    tally.teamNoTarget.Advance(hasTarget, deltaTime);

    // The exchange sits behind the &&, so the flag is set only when the time has been reached; the
    // warning then appears once until Reset.
    if (boss->bossAliveTime >= world.content.FinalWaveRules().observationTargetSeconds &&
        !std::exchange(tally.finalWaveObservationExceededLogged, true))
    {
        Log::Warning("[BossFinal] Observation target exceeded at t={}s; observation mode does not cause defeat.",
                     Format::Fixed(boss->bossAliveTime, 2));
    }
}

void FinalWaveMetrics::RecordDamage(const EnemyUnit& enemy, float amount)
{
    (enemy.isBoss ? tally.finalWaveBossDamage : tally.finalWaveMinionDamage) += amount;
}

void FinalWaveMetrics::RecordReinforcementKill(const EnemyUnit& enemy)
{
    ++tally.finalWaveReinforcementsKilled;
    tally.finalWaveGoldEarned = SaturatingAdd(tally.finalWaveGoldEarned, enemy.goldReward);
}

void FinalWaveMetrics::Report(std::string_view outcome, const EnemyUnit* boss, const ReinforcementSchedule& schedule)
{
    // Samples once more, so that pressure which rose after the last Tick still counts.
    CapturePressurePeak();
    const float bossTime = boss != nullptr ? boss->bossAliveTime : 0.0f;
    const float bossHp = boss != nullptr ? std::max(boss->currentHp, 0.0f) : 0.0f;
    Log::Info("[BossFinal][Summary] outcome={}; bossTime={}s; bossLoops={}; bossHp={}; plannedSpawned={}/{}; "
              "plannedKilled={}; plannedGold={}; phaseSummons={}; enrageSummons={}; "
              "peakPressure={}; oldPressureAtPeak={}; bossDamage={}; minionDamage={}; "
              "bossNoCoverageLongest={}s; teamNoTargetLongest={}s.",
              outcome, Format::Fixed(bossTime, 2), boss != nullptr ? boss->loopCount : 0, Format::Fixed(bossHp, 0),
              schedule.Spawned(), schedule.Total(), tally.finalWaveReinforcementsKilled, tally.finalWaveGoldEarned,
              tally.finalWavePhaseSummonsSpawned, tally.finalWaveEnrageSummonsSpawned, tally.finalWavePeakPressure,
              tally.finalWavePeakOldEnemyPressure, Format::Fixed(tally.finalWaveBossDamage, 0),
              Format::Fixed(tally.finalWaveMinionDamage, 0), Format::Fixed(tally.bossNoCoverage.longest, 2),
              Format::Fixed(tally.teamNoTarget.longest, 2));
}

// Both figures come from the same moment, and a later equal peak leaves them alone. After a peak
// of 40 with 10 old, a reading of 40 with 25 old changes nothing.
void FinalWaveMetrics::CapturePressurePeak()
{
    const int pressure = world.enemies.Pressure();
    if (pressure <= tally.finalWavePeakPressure)
        return;
    tally.finalWavePeakPressure = pressure;
    tally.finalWavePeakOldEnemyPressure = world.enemies.PressureBornBefore(world.state.currentWaveNumber);
}

// A hero exactly at its range counts, and a negative range is treated as 0. Heroes without stats
// are skipped.
bool FinalWaveMetrics::IsInAnyHeroRange(const EnemyUnit& enemy) const
{
    return std::ranges::any_of(world.heroes.All(), [position = enemy.Position()](const Handle<HeroUnit>& hero) {
        return hero && hero->stats && Distance(hero->Position(), position) <= std::max(hero->stats->range, 0.0f);
    });
}

} // namespace Keepstone
