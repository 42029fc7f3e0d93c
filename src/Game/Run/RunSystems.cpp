/*
 * Brings a run up and drives it frame by frame. Create applies the scene's settings, then Start
 * loads map and content, lets a balance configuration override those settings, and seeds the
 * random streams. Step handles pause, auras, cues and map input before it advances the battle, and
 * LateStep checks for defeat. Both leave the battle alone while it is paused or over.
 */
#include "Game/Run/RunSystems.h"

#include "Engine/Base/Clock.h"
#include "Engine/Base/Log.h"
#include "Game/Artifacts/ArtifactCombatSystem.h"
#include "Game/Combat/CombatRandom.h"
#include "Game/Presentation/AuraPresenter.h"
#include "Game/Presentation/EquipmentPresenter.h"

namespace Keepstone
{

void RunSystems::Create()
{
    world.treasury.SetGold(world.settings.gold);
    world.state.maxMonsterCount = world.settings.maxMonsterCount;
    world.pace.Reset();
    // Called for their side effect: the first call creates the presenter.
    world.EquipmentVfx();
    world.EquipmentAuraVfx();
}

bool RunSystems::Start()
{
    if (!world.battlefield.LoadSceneMap(world.settings.sceneMap.Get()))
        return false;

    world.content = RunContent::Load(world.settings.waveDefinitions);
    waves.SetCountdown(world.content.FirstWaveDelay());
    if (const std::optional<VelmoorSentrelBalanceConfig>& config = world.content.balanceConfig)
    {
        // Replaces the gold and the limit that Create took from the scene, so those two last only
        // when there is no configuration.
        world.treasury.SetGold(config->initialGold);
        world.state.maxMonsterCount = config->pressureLimit;
        if (config->IsEarlyGrowthTrialEnabled())
            world.growthTrialTelemetry.emplace(world.manager);
    }

    kills.Loot().LoadConfig();
    SetRunSeed(world.content.RunSeed());
    return true;
}

bool RunSystems::SetRunSeed(int seed)
{
    // A wave number above 0, a spawned boss or any listed enemy means that the old seed may
    // already have been used.
    if (world.state.currentWaveNumber != 0 || world.enemies.BossSpawned() || !world.enemies.All().empty())
        return false;

    if (world.content.balanceConfig)
        world.content.balanceConfig->runSeed = seed;
    spawner.SeedRoutes(seed);
    CombatRandom::Reset(seed);
    kills.Loot().Seed(seed);
    kills.LuckyCoins().Seed(seed);
    Log::Info("[RunSeed] Applied {} before wave 1; route, combat, loot and equipment economy streams are independent.",
              seed);
    return true;
}

void RunSystems::ApplyModalPause()
{
    world.pace.Apply(world.state.GameOver());
    auras.SyncVisuals();
}

void RunSystems::Step()
{
    const Clock& clock = Clock::Get();
    ApplyModalPause();
    auras.Refresh();
    // Cues run on unscaled time and outside the battle check, so they go on while the battle is
    // paused.
    world.EquipmentVfx().TickCues(clock.UnscaledDeltaTime());
    mapInput.Step();
    if (world.IsBattleRunning())
        AdvanceBattle(clock.DeltaTime());
}

void RunSystems::LateStep()
{
    if (!world.IsBattleRunning())
        return;
    // Pressure is captured before the failure check, because a defeat there makes the trial write
    // its report.
    if (world.growthTrialTelemetry)
        world.growthTrialTelemetry->CapturePressure();
    ending.CheckFailure();
}

void RunSystems::AdvanceBattle(float deltaTime)
{
    world.state.elapsed += deltaTime;
    world.Artifacts().Tick(deltaTime);
    world.EquipmentAuraVfx().TickCombat();
    world.EquipmentVfx().TickCombat();
    supportCasts.TickVisuals();

    // An artifact may just have killed the boss.
    if (world.state.GameOver())
        return;
    waves.Tick(deltaTime);
    finalWave.Metrics().Tick(deltaTime);
}

} // namespace Keepstone
