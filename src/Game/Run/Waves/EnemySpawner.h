/// Brings an enemy of the current wave into the run: tunes it, routes it, marks where it came from and announces it.
#pragma once

#include "Game/Run/Waves/RoutePlanner.h"

#include <optional>

namespace Keepstone
{

class EnemyUnit;
class RunWorld;

/// Where an enemy comes from decides what its death pays.
enum class SpawnOrigin
{
    Wave,                   ///< Gold, experience, loot and lucky coins.
    FinalWaveReinforcement, ///< Gold and experience.
    BossSummon,             ///< Nothing.
};

class EnemySpawner
{
public:
    explicit EnemySpawner(RunWorld& runWorld) : world(runWorld) {}

    void SeedRoutes(int seed) { routes.Seed(seed); }
    void PlanRoutes(std::span<const WaveSpawnEntry> entries);

    /// A forced route uses up no entry of the plan. A boss becomes the run's active boss.
    EnemyUnit& Spawn(EnemyType type, SpawnOrigin origin = SpawnOrigin::Wave, std::optional<int> forcedRoute = {});

    /// Tells the trial and the run's listeners of an enemy that is ready.
    void Announce(EnemyUnit& enemy);

    int BossRoute() const;

private:
    RunWorld& world;
    RoutePlanner routes;
};

} // namespace Keepstone
