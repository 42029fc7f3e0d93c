/*
 * Turns the result of a run into a final phase and one shared cleanup. CheckFailure compares the
 * roster's pressure with the limit and hands a loss to Defeat. Defeat and Victory return at once
 * when the run is over; otherwise they set the phase, call WindDown, write a log line and have the
 * final wave report.
 */
#include "Game/Run/RunEnding.h"

#include "Engine/Base/Format.h"
#include "Engine/Base/Log.h"
#include "Game/Enemies/EnemyUnit.h"
#include "Game/Run/Army/EquipmentAuras.h"
#include "Game/Run/RunWorld.h"
#include "Game/Run/Waves/FinalWave.h"
#include "Game/Run/Waves/SupportCasts.h"

namespace Keepstone
{

void RunEnding::CheckFailure()
{
    // Reaching the limit is enough: with a limit of 150, a pressure of 150 loses and 149 does not.
    if (world.enemies.Pressure() >= world.state.maxMonsterCount)
        Defeat(RunDefeatReason::MonsterPressure);
}

void RunEnding::Defeat(RunDefeatReason reason)
{
    RunState& state = world.state;
    if (state.GameOver())
        return;

    // Reason and phase are set before the cleanup, so code that it calls already finds GameOver()
    // true.
    state.defeatReason = reason;
    state.runPhase = RunPhase::Defeat;
    WindDown(ToString(reason));

    const bool timedOut = reason == RunDefeatReason::BossTimeLimit;
    if (timedOut)
    {
        Log::Warning("[Run] Defeat at wave {}: Boss hard time limit reached.", state.currentWaveNumber);
    }
    else
    {
        Log::Warning("[Run] Defeat at wave {}, pressure {}/{}.", state.currentWaveNumber, world.enemies.Pressure(),
                     state.maxMonsterCount);
    }
    finalWave.Report(timedOut ? "hard-timeout" : "pressure-defeat");
}

void RunEnding::Victory(const EnemyUnit& boss)
{
    RunState& state = world.state;
    if (state.GameOver())
        return;

    world.enemies.DismissBossSummons();
    state.runPhase = RunPhase::Victory;
    WindDown("victory");

    Log::Info("[Run] Victory in {}s. Boss defeated at t={}s, loop {}. Effective damage {}.",
              Format::Fixed(state.elapsed, 1), Format::Fixed(boss.bossAliveTime, 2), boss.loopCount,
              Format::Fixed(state.teamEffectiveDamage, 0));
    // The report gets the boss directly and comes before ForgetBoss, while the roster has not yet
    // been told to let go of it.
    finalWave.Report("victory", &boss);
    world.enemies.ForgetBoss();
}

void RunEnding::WindDown(std::string_view reason)
{
    world.ClearCombatEffects();
    auras.Clear();
    supportCasts.ClearVisuals();
    world.ReportTrial(reason);
    world.pace.Reset();
}

} // namespace Keepstone
