/*
 * Turns an enemy type and an origin into a unit on the map, with its definition, route, origin
 * flags and wave number set before listeners hear of it. PlanRoutes fills the plan from which
 * Spawn draws, so it belongs before the wave's first spawn; a spawn without a plan still gets a
 * route from the planner.
 */
#include "Game/Run/Waves/EnemySpawner.h"

#include "Game/Enemies/EnemyUnit.h"
#include "Game/Run/GameManager.h"
#include "Game/Run/RunWorld.h"

namespace Keepstone
{

void EnemySpawner::PlanRoutes(std::span<const WaveSpawnEntry> entries)
{
    routes.Plan(entries, world.battlefield.RouteCount(),
                [this](EnemyType type) { return world.content.EnemyPressure(type); });
}

EnemyUnit& EnemySpawner::Spawn(EnemyType type, SpawnOrigin origin, std::optional<int> forcedRoute)
{
    const int wave = world.state.currentWaveNumber;
    const bool isSummon = origin == SpawnOrigin::BossSummon;
    const EnemyDefinitionPtr definition =
        world.content.CreateEnemy(type, wave, isSummon ? TrialOverride::Refused : TrialOverride::Allowed);
    if (isSummon)
        definition->goldReward = 0;

    // The optional is tested, not its value, so route 0 can be forced too.
    const int route = forcedRoute ? *forcedRoute : routes.NextRoute(type, world.battlefield.RouteCount());
    EnemyUnit& enemy = world.enemies.Create(definition, route);
    enemy.isBossSummon = isSummon;
    enemy.isFinalWaveReinforcement = origin == SpawnOrigin::FinalWaveReinforcement;
    enemy.sourceWaveNumber = wave;
    enemy.suppressArtifactExperience = isSummon || wave <= 0;
    enemy.isFiniteMainWaveSpawn = origin == SpawnOrigin::Wave && type != EnemyType::Boss && wave >= 1 &&
                                  wave <= world.content.WaveCount() && world.state.runPhase == RunPhase::Combat;

    // Registered before Announce, so a listener that asks the roster for the active boss can find
    // this one.
    if (type == EnemyType::Boss)
        world.enemies.SetActiveBoss(enemy);
    Announce(enemy);
    return enemy;
}

void EnemySpawner::Announce(EnemyUnit& enemy)
{
    if (world.growthTrialTelemetry)
        world.growthTrialTelemetry->RecordSpawn(enemy);
    world.manager.EnemySpawned.Raise(enemy);
}

int EnemySpawner::BossRoute() const
{
    return RoutePlanner::MiddleRoute(world.battlefield.RouteCount());
}

} // namespace Keepstone
