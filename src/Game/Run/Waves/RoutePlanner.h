/// Spreads a wave over the routes so that each carries an even share of its pressure.
#pragma once

#include "Core/Data/WaveDefinition.h"
#include "Engine/Base/Random.h"

#include <deque>
#include <functional>
#include <span>

namespace Keepstone
{

class RoutePlanner
{
public:
    using WeightOf = std::function<int(EnemyType)>;

    /// Restarts the route stream and drops the plan.
    void Seed(int seed);

    /// Every full block of as many spawns as there are routes gives one to each route, in random order.
    /// The spawns that are left go to the routes with the least weight. Bosses take no part.
    void Plan(std::span<const WaveSpawnEntry> entries, int routeCount, const WeightOf& weightOf);

    /// A boss takes the middle route, any other enemy the next of the plan, or a random one once that is used up.
    int NextRoute(EnemyType type, int routeCount);

    static constexpr int MiddleRoute(int routeCount) { return routeCount / 2; }

private:
    void Shuffle(std::span<int> routes);

    Random routeRandom;
    std::deque<int> waveRoutePlan;
};

} // namespace Keepstone
