/*
 * Runs the cycle of a wave: spawn, then a special stage or a countdown, then the next wave. Tick
 * picks one branch from the run phase, so the wave timers stand still during a gold or mini-boss
 * stage. A regular wave draws its enemies from the queue, while the final wave is left to its own
 * object; both end in CompleteSpawning, which decides what follows.
 */
#include "Game/Run/Waves/WaveDirector.h"

#include "Engine/Base/Log.h"
#include "Game/Run/RunWorld.h"
#include "Game/Run/Waves/EnemySpawner.h"
#include "Game/Run/Waves/FinalWave.h"
#include "Game/Run/Waves/GoldStage.h"
#include "Game/Run/Waves/MiniBossStage.h"

namespace Keepstone
{

namespace
{

const WaveDefinition& CurrentWave(const RunWorld& world)
{
    return world.content.waveDefinitions.at(static_cast<size_t>(world.state.currentWaveNumber - 1));
}

} // namespace

void WaveDirector::Tick(float deltaTime)
{
    if (IsGoldPhase(world.state.runPhase))
    {
        // The zero countdown lets TickWaves start the next wave on its first step with a hero
        // deployed, without an intermission.
        if (goldStage.Tick(deltaTime) == StageProgress::Finished)
            waveCountdown = 0.0f;
    }
    else if (IsMiniBossPhase(world.state.runPhase))
    {
        if (miniBossStage.Tick(deltaTime) == StageProgress::Finished)
        {
            // Unlike the gold stage, this starts the next wave directly, so it does not wait for a
            // hero.
            waveCountdown = 0.0f;
            BeginNextWave();
        }
    }
    else
    {
        TickWaves(deltaTime);
    }
}

void WaveDirector::BeginNextWave()
{
    RunState& state = world.state;
    if (state.currentWaveNumber >= world.content.WaveCount())
        return;

    // Must come first: CurrentWave, the final-wave test and the queue all read the new number.
    // Numbers count from 1, so wave 1 is definition 0.
    ++state.currentWaveNumber;
    state.runPhase = RunPhase::Combat;
    const WaveDefinition& wave = CurrentWave(world);
    currentWaveSpawned = 0;
    currentWaveTotal = wave.TotalSpawnCount();
    waveSpawning = true;
    waveSpawnComplete = false;
    if (world.IsConfiguredFinalWave())
    {
        finalWave.Begin();
        // The one added is the boss, which Spawned counts in the same way.
        currentWaveTotal = finalWave.ReinforcementTotal() + 1;
    }

    queue = WaveQueue(world.content, state.currentWaveNumber);
    // Routes are planned from the queue's entries rather than the wave's, since the queue may have
    // dropped or reordered groups.
    spawner.PlanRoutes(queue.Entries());
    if (world.growthTrialTelemetry)
        world.growthTrialTelemetry->BeginWave(wave, queue.Entries());
    Log::Info("[V1] Wave {}/{} started: {}", state.currentWaveNumber, world.content.WaveCount(), wave.waveName);
}

bool WaveDirector::IsSpawning() const
{
    return waveSpawning && !world.state.GameOver();
}

int WaveDirector::Spawned() const
{
    if (!world.IsConfiguredFinalWave())
        return currentWaveSpawned;
    // Stays at 0 until the boss is there; with a boss and 4 reinforcements it is 5.
    return world.enemies.BossSpawned() ? 1 + finalWave.ReinforcementsSpawned() : 0;
}

void WaveDirector::TickWaves(float deltaTime)
{
    if (waveSpawning && world.IsConfiguredFinalWave())
    {
        if (finalWave.Tick(deltaTime) == StageProgress::Finished)
            CompleteSpawning();
        return;
    }
    if (world.heroes.All().empty())
        return;

    if (waveSpawning)
    {
        TickQueue(deltaTime);
    }
    else if (world.state.currentWaveNumber < world.content.WaveCount())
    {
        waveCountdown -= deltaTime;
        if (waveCountdown <= 0.0f)
            BeginNextWave();
    }
}

void WaveDirector::TickQueue(float deltaTime)
{
    if (const std::optional<EnemyType> due = queue.Advance(deltaTime))
    {
        spawner.Spawn(*due);
        ++currentWaveSpawned;
    }
    // Checked even when nothing was due, so a wave whose queue is empty from the start completes
    // on its first tick instead of stalling.
    if (queue.IsEmpty())
        CompleteSpawning();
}

void WaveDirector::CompleteSpawning()
{
    const int wave = world.state.currentWaveNumber;
    waveSpawning = false;
    waveSpawnComplete = true;
    if (world.growthTrialTelemetry)
        world.growthTrialTelemetry->CompleteSpawning();
    Log::Info("[V1] Wave {} spawn complete; living enemies remain in the loop.", wave);

    // A mini-boss stage takes precedence if both are set after the same wave. The intermission
    // counts only when neither is.
    if (const MiniBossStageBalanceEntry* miniBoss = world.content.MiniBossStageAfter(wave))
        miniBossStage.Begin(*miniBoss);
    else if (const GoldStageBalanceEntry* coins = world.content.GoldStageAfter(wave))
        goldStage.Begin(*coins);
    else
        waveCountdown = std::max(CurrentWave(world).intermission, 0.0f);
}

} // namespace Keepstone
