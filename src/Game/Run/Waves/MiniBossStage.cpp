/*
 * Runs the mid-run boss stage: a preparation, a fight of fixed length and the hand-over to the
 * next wave. Tick does nothing until Begin has stored a stage, nor after End has reset it, so the
 * optional doubles as the on switch. The boss is created through the roster and not passed to
 * SetActiveBoss, which keeps it apart from the boss of the final wave. Because EnemySpawner::Spawn
 * is bypassed, SpawnBoss and SpawnReinforcement set the source wave and call Announce themselves.
 */
#include "Game/Run/Waves/MiniBossStage.h"

#include "Engine/Base/Format.h"
#include "Engine/Base/Log.h"
#include "Game/Enemies/EnemyUnit.h"
#include "Game/Run/RunEnding.h"
#include "Game/Run/RunWorld.h"
#include "Game/Run/Waves/EnemySpawner.h"

#include <utility>

namespace Keepstone
{

namespace
{
constexpr std::string_view DefaultBossName = "铁棘巨兽";
}

void MiniBossStage::Begin(const MiniBossStageBalanceEntry& stage)
{
    activeMiniBossStage = stage;
    activeMiniBoss = {};
    miniBossDefeated = false;
    miniBossElapsed = 0.0f;
    miniBossSchedule = ReinforcementSchedule(stage.CreateSchedule());

    world.state.runPhase = RunPhase::MiniBossPreparation;
    world.state.phaseRemaining = stage.preparation;
    Log::Info("[MiniBoss] Wave {}: {} in {}s; {} finite reinforcements. No final-wave victory or enrage rules.",
              world.state.currentWaveNumber, stage.bossName, Format::Fixed(stage.preparation, 0),
              miniBossSchedule.Total());
}

StageProgress MiniBossStage::Tick(float deltaTime)
{
    RunState& state = world.state;
    if (!activeMiniBossStage || !world.IsBattleRunning())
        return StageProgress::Running;

    deltaTime = std::max(deltaTime, 0.0f);
    if (state.runPhase == RunPhase::MiniBossPreparation)
    {
        state.phaseRemaining -= deltaTime;
        if (state.phaseRemaining <= 0.0f)
            SpawnBoss();
        return StageProgress::Running;
    }

    miniBossElapsed += deltaTime;
    state.phaseRemaining = std::max(activeMiniBossStage->battleDuration - miniBossElapsed, 0.0f);
    // All events that are due come in this one tick, before the end of the battle is tested: with
    // events at 1, 1 and 1.2, a step from 0.9 to 1.5 spawns three. Game over is checked after
    // each, so a run that ends midway gets no further spawns.
    while (const std::optional<FinalWaveSpawnEvent> due = miniBossSchedule.TakeDue(miniBossElapsed))
    {
        SpawnReinforcement(due->enemyType);
        if (state.GameOver())
            return StageProgress::Running;
    }
    return state.phaseRemaining > 0.0f ? StageProgress::Running : End();
}

// The exchange runs only for the stage's own boss, so other deaths leave the flag alone and a
// second report of the boss is ignored.
void MiniBossStage::OnDefeated(const EnemyUnit& enemy)
{
    if (&enemy != activeMiniBoss.Get() || std::exchange(miniBossDefeated, true))
        return;

    world.toast.Show(fmt::format("{}已击败\n获得 {} 金币", BossName(), enemy.goldReward));
    Log::Info("[MiniBoss] Defeated during wave {}; award {} gold. The run and any remaining stage countdown continue.",
              world.state.currentWaveNumber, enemy.goldReward);
}

// The conditions must keep their order: currentHp is read only after the roster has confirmed the
// unit.
EnemyUnit* MiniBossStage::LivingBoss() const
{
    EnemyUnit* boss = activeMiniBoss.Get();
    return !miniBossDefeated && world.enemies.Contains(boss) && boss->currentHp > 0.0f ? boss : nullptr;
}

// The view may point into the stored stage, so it must not be kept once End resets that stage or
// Begin replaces it.
std::string_view MiniBossStage::BossName() const
{
    if (activeMiniBossStage && !activeMiniBossStage->bossName.empty())
        return activeMiniBossStage->bossName;
    return DefaultBossName;
}

void MiniBossStage::SpawnBoss()
{
    EnemyUnit& boss = world.enemies.Create(activeMiniBossStage->CreateBossDefinition(), spawner.BossRoute());
    boss.sourceWaveNumber = world.state.currentWaveNumber;
    activeMiniBoss = boss;

    // Phase and handle are both set before Announce, so listeners see a fight under way and
    // LivingBoss can already find the boss.
    world.state.runPhase = RunPhase::MiniBossCombat;
    world.state.phaseRemaining = activeMiniBossStage->battleDuration;
    spawner.Announce(boss);
    Log::Info("[MiniBoss] {} entered: HP {}, speed {}, pressure {}.", BossName(), Format::Fixed(boss.maxHp, 0),
              Format::Fixed(boss.moveSpeed, 2), boss.countValue);
}

void MiniBossStage::SpawnReinforcement(EnemyType type)
{
    const int wave = world.state.currentWaveNumber;
    EnemyUnit& enemy =
        world.enemies.Create(world.content.CreateEnemy(type, wave, TrialOverride::Allowed), spawner.BossRoute());
    enemy.isFiniteMainWaveSpawn = true;
    enemy.sourceWaveNumber = wave;
    spawner.Announce(enemy);
}

// A boss that counts 10 counts 25 after a penalty of 15. Returns what was added, or 0 when no
// living boss is left, and End words its message by that.
int MiniBossStage::ApplyTimeoutPenalty()
{
    EnemyUnit* boss = LivingBoss();
    if (boss == nullptr)
        return 0;

    const int penalty = activeMiniBossStage->timeoutPressureBonus;
    boss->countValue = SaturatingAdd(boss->countValue, penalty);
    Log::Info("[MiniBoss] Timeout: pressure +{}; boss now contributes {}.", penalty, boss->countValue);
    return penalty;
}

// The order matters. The penalty comes first, so that CheckFailure runs with the raised count, and
// the name is copied before the reset destroys its text. If the run is lost, the phase stays as it
// was and the stage does not report itself finished.
StageProgress MiniBossStage::End()
{
    const int penalty = ApplyTimeoutPenalty();
    const std::string bossName(BossName());
    activeMiniBossStage.reset();

    ending.CheckFailure();
    if (world.state.GameOver())
        return StageProgress::Running;

    world.state.runPhase = RunPhase::Combat;
    const int nextWave = world.state.currentWaveNumber + 1;
    world.toast.Show(penalty > 0 ? fmt::format("{}未击败，压力 +{}\n进入第 {} 波", bossName, penalty, nextWave)
                                 : fmt::format("首领阶段倒计时结束\n进入第 {} 波", nextWave));
    Log::Info("[MiniBoss] Countdown complete; starting the next wave without an extra intermission. "
              "Living enemies preserved.");
    return StageProgress::Finished;
}

} // namespace Keepstone
