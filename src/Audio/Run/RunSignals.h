// The signals of a run and its music: waves, stages, drops, bosses, pressure, artifact levels and the end.
// What had already happened when it began to listen is not announced, and a refused signal is not tried again.
#pragma once

#include "Audio/Run/RunEar.h"

namespace Keepstone
{

class RunSignals
{
public:
    explicit RunSignals(const RunEar& runEar);

    /// Once a frame while the run is going and not paused.
    void Tick();

    /// Lets the music and ambience fade, and plays the victory or the defeat.
    void AnnounceEnd();

private:
    /// What was last seen of the boss.
    struct TrackedBoss
    {
        explicit TrackedBoss(EnemyUnit& boss);

        Handle<EnemyUnit> unit;
        bool wasMini;
        bool arrivalPending = false;
        bool firstPhase;
        bool secondPhase;
        float enrageAt;
    };

    bool Play(const AudioCue& signal);
    void OnArtifactExperience(const EquippedItemPtr& item, int gained);

    // Each of the three is true when it started a signal.
    bool TickBossWarning();
    bool TickBossPresence();
    bool TickBossPhases();
    void TickProgress(bool bossSignalled);
    void TickPressure();

    const RunEar& ear;
    int gameplayWave;
    int gameplayDrops;
    RunPhase gameplayPhase;
    bool gameplayBossWarning;
    std::optional<TrackedBoss> gameplayBoss;

    int gameplayPressureBand = 0;
    float gameplayNextPressureCheck = 0.0f;
    std::array<float, 2> nextPressureWarning{}; ///< For bands 1 and 2.

    Subscription enemySpawned;
    Subscription experienceGained;
};

} // namespace Keepstone
