/*
 * Spreads a wave's units over the routes ahead of time, to balance both their numbers and their
 * pressure. Plan queues one route per unit and NextRoute takes them from the front, so units must
 * spawn in the order of the entries for the weights to fit.
 */
#include "Game/Run/Waves/RoutePlanner.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace Keepstone
{

namespace
{

std::vector<int> SpawnWeights(std::span<const WaveSpawnEntry> entries, const RoutePlanner::WeightOf& weightOf)
{
    std::vector<int> weights;
    for (const WaveSpawnEntry& entry : entries)
    {
        // The count test also keeps a negative count from becoming a huge size in the cast.
        if (entry.enemyType != EnemyType::Boss && entry.count > 0)
            weights.insert(weights.end(), static_cast<size_t>(entry.count), weightOf(entry.enemyType));
    }
    return weights;
}

} // namespace

void RoutePlanner::Seed(int seed)
{
    routeRandom = Random(seed);
    waveRoutePlan.clear();
}

// Full blocks give each route one unit in random order; each unit left over goes to the lightest
// route, the lowest index on a tie. Weights 1, 1, 1, 4, 4 on three routes make loads of 1, 1, 1,
// then 5, 1, 1, then 5, 5, 1.
void RoutePlanner::Plan(std::span<const WaveSpawnEntry> entries, int routeCount, const WeightOf& weightOf)
{
    waveRoutePlan.clear();
    if (routeCount < 2)
        return;

    const std::vector<int> weights = SpawnWeights(entries, weightOf);
    std::vector<int64_t> loads(static_cast<size_t>(routeCount));
    const auto assignNext = [&](int route) {
        loads[static_cast<size_t>(route)] += weights[waveRoutePlan.size()];
        waveRoutePlan.push_back(route);
    };

    std::vector<int> block(loads.size());
    while (weights.size() - waveRoutePlan.size() >= block.size())
    {
        std::iota(block.begin(), block.end(), 0);
        Shuffle(block);
        std::ranges::for_each(block, assignNext);
    }
    while (waveRoutePlan.size() < weights.size())
        assignNext(static_cast<int>(std::ranges::min_element(loads) - loads.begin()));
}

int RoutePlanner::NextRoute(EnemyType type, int routeCount)
{
    if (routeCount < 2)
        return 0;
    if (type == EnemyType::Boss)
        return MiddleRoute(routeCount);
    if (waveRoutePlan.empty())
        return routeRandom.NextInt(routeCount);

    const int route = waveRoutePlan.front();
    waveRoutePlan.pop_front();
    return route;
}

// Needs at least one route, since size() - 1 would wrap around on an empty span.
void RoutePlanner::Shuffle(std::span<int> routes)
{
    for (size_t last = routes.size() - 1; last > 0; --last)
    {
        const auto other = static_cast<size_t>(routeRandom.NextInt(static_cast<int>(last) + 1));
        std::swap(routes[last], routes[other]);
    }
}

} // namespace Keepstone
