/*
 * Measures how much of each route lies within a range of a free slot, and ranks the slots by it.
 * Each route is treated as a closed lap and sampled at short steps, and a slot's share is the mean
 * over the routes.
 */
#include "autoplay/SlotCoverage.h"

#include "Game/Run/GameManager.h"
#include "Map/TowerSlot.h"

namespace Keepstone
{

namespace
{

constexpr float SampleSpacing = 0.25f;

float ShareOfLapInRange(const std::vector<Vec3>& route, Vec3 position, float range)
{
    int samples = 0;
    int inRange = 0;
    for (size_t corner = 0; corner < route.size(); ++corner)
    {
        const Vec3& from = route[corner];
        const Vec3& to = route[(corner + 1) % route.size()];
        // A leg of length 1 gives 4 samples, at 0, 0.25, 0.5 and 0.75. Its end is left to the next
        // leg, so no corner counts twice. Two equal corners give no steps, and so no division by
        // zero.
        const int steps = CeilToInt(Distance(from, to) / SampleSpacing);
        for (int step = 0; step < steps; ++step)
        {
            const Vec3 point = Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps));
            inRange += Distance(point, position) <= range ? 1 : 0;
        }
        samples += steps;
    }
    // An empty route has no samples and yields 0.
    return static_cast<float>(inRange) / static_cast<float>(std::max(samples, 1));
}

} // namespace

std::vector<SlotCoverage> RankFreeSlots(const GameManager& run, float range)
{
    const auto routeCount = static_cast<float>(run.BattlePaths().size());
    std::vector<SlotCoverage> ranking;
    for (const Handle<TowerSlot>& slot : run.Slots())
    {
        if (slot->occupied)
            continue;
        SlotCoverage& coverage = ranking.emplace_back(SlotCoverage{slot.Get()});
        for (const std::vector<Vec3>& route : run.BattlePaths())
            coverage.share += ShareOfLapInRange(route, slot->Position(), range) / routeCount;
    }
    // The negated share puts the largest first, and equal shares go by slot id, so the order is
    // the same each time.
    std::ranges::sort(ranking, {}, [](const SlotCoverage& entry) { return std::pair(-entry.share, entry.slot->Id()); });
    return ranking;
}

} // namespace Keepstone
