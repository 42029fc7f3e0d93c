/// Leads a run from wave to wave, with the gold and mini-boss stages between them.
/// The next countdown starts when a wave has finished spawning, not when it is dead: what survives keeps circling.
#pragma once

#include "Game/Run/Waves/WaveQueue.h"

namespace Keepstone
{

class EnemySpawner;
class FinalWave;
class GoldStage;
class MiniBossStage;
class RunWorld;

class WaveDirector
{
public:
    WaveDirector(RunWorld& runWorld, EnemySpawner& enemySpawner, GoldStage& coinStage, MiniBossStage& beastStage,
                 FinalWave& bossWave)
        : world(runWorld), spawner(enemySpawner), goldStage(coinStage), miniBossStage(beastStage), finalWave(bossWave)
    {
    }

    /// Waves wait while no hero is deployed. The stages and the final wave do not.
    void Tick(float deltaTime);

    /// Does nothing after the last wave.
    void BeginNextWave();

    /// Seconds until the next wave.
    float Countdown() const { return waveCountdown; }
    void SetCountdown(float seconds) { waveCountdown = seconds; }

    bool IsSpawning() const;
    bool SpawnComplete() const { return waveSpawnComplete; }
    int Spawned() const;
    int Total() const { return currentWaveTotal; }

private:
    void TickWaves(float deltaTime);
    void TickQueue(float deltaTime);
    void CompleteSpawning();

    RunWorld& world;
    EnemySpawner& spawner;
    GoldStage& goldStage;
    MiniBossStage& miniBossStage;
    FinalWave& finalWave;

    WaveQueue queue;
    int currentWaveSpawned = 0;
    int currentWaveTotal = 0;
    float waveCountdown = 0.0f;
    bool waveSpawning = false;
    bool waveSpawnComplete = false;
};

} // namespace Keepstone
