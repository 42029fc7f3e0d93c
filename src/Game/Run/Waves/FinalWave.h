/// The spawner of the last wave: a warning, then the boss, then reinforcements timed by the boss's own clock.
/// At most one reinforcement comes a frame, so a schedule that is late catches up gradually.
#pragma once

#include "Game/Run/Waves/FinalWaveMetrics.h"
#include "Game/Run/Waves/ReinforcementSchedule.h"
#include "Game/Run/Waves/StageProgress.h"

#include <string_view>

namespace Keepstone
{

class EnemySpawner;

class FinalWave
{
public:
    FinalWave(RunWorld& runWorld, EnemySpawner& enemySpawner)
        : world(runWorld), spawner(enemySpawner), metrics(runWorld)
    {
    }

    void Begin();

    /// Finishes with the last reinforcement; the fight goes on after that.
    StageProgress Tick(float deltaTime);

    /// Logs the summary of the fight, when the run has come this far. The boss defaults to the active one.
    void Report(std::string_view outcome, const EnemyUnit* boss = nullptr);

    void MarkEnraged() { finalWaveEnraged = true; }
    FinalWaveMetrics& Metrics() { return metrics; }

    bool IsBossWarning() const;
    float BossWarningRemaining() const;
    bool IsBossActive() const;
    float BossBattleElapsed() const;
    int BossLoopCount() const;
    float BossHardTimeRemaining() const;
    int ReinforcementsSpawned() const { return finalWaveSchedule.Spawned(); }

    /// Known from the configuration before the wave begins.
    int ReinforcementTotal() const;

    /// The HUD's line about the fight.
    std::string_view StateText() const;

private:
    void LogSchedule() const;
    void TickWarning(float deltaTime);
    void SpawnDueReinforcement(const EnemyUnit& boss);
    bool IsInLull() const;

    RunWorld& world;
    EnemySpawner& spawner;
    FinalWaveMetrics metrics;

    ReinforcementSchedule finalWaveSchedule;
    float bossWarningRemaining = 0.0f;
    bool finalWaveBossWarningStarted = false;
    bool finalWaveEnraged = false;
};

} // namespace Keepstone
