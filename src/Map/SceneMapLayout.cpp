/*
 * Turns the scene's object references into plain route corners and a list of distinct slots, and
 * refuses a layout without a spawn point, a junction, a usable route or a slot. The caller's lists
 * are cleared first and filled while the checks run, so after an invalid result they may hold part
 * of the data.
 */
#include "Map/SceneMapLayout.h"

#include "Engine/Resources/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Map/TowerSlot.h"

namespace Keepstone
{

namespace
{

// In world units. A first corner 0.04 from the junction still counts as lying on it.
constexpr float JunctionTolerance = 0.05f;

RoutePoints PositionsOf(const SceneRoute& route)
{
    RoutePoints positions;
    for (const Handle<SceneObject>& point : route.points)
    {
        if (point)
            positions.push_back(point->Position());
    }
    return positions;
}

} // namespace

void SceneRoute::Describe(Fields& fields)
{
    fields("routeName", routeName);
    fields("points", points);
}

Validation SceneMapLayout::TryBuildRuntimeData(std::vector<RoutePoints>& destinationRoutes,
                                               SlotList& destinationSlots) const
{
    destinationRoutes.clear();
    destinationSlots.clear();
    if (!spawnPoint || !entryJunction)
        return Validation::Invalid("SpawnPoint and EntryJunction must both be assigned.");

    for (const SceneRoute& route : routes)
    {
        // Missing points drop out before the count: three references with two missing leave one
        // position, and the route is skipped without an error.
        RoutePoints positions = PositionsOf(route);
        if (positions.size() < 2)
            continue;
        // The front is the first point that still exists, not necessarily the first one listed.
        if (Distance(positions.front(), entryJunction->Position()) > JunctionTolerance)
            return Validation::Invalid("Route '" + route.routeName + "' must start at EntryJunction.");
        destinationRoutes.push_back(std::move(positions));
    }
    if (destinationRoutes.empty())
        return Validation::Invalid("At least one route with two or more points is required.");

    for (const Handle<TowerSlot>& slot : towerSlots)
    {
        // The search keeps the authored order, which sorting out duplicates would lose.
        if (slot && std::ranges::find(destinationSlots, slot) == destinationSlots.end())
            destinationSlots.push_back(slot);
    }
    if (destinationSlots.empty())
        return Validation::Invalid("At least one TowerSlot must be assigned.");
    return Validation::Valid();
}

void SceneMapLayout::Describe(Fields& fields)
{
    fields("mapMin", mapMin);
    fields("mapMax", mapMax);
    fields("spawnPoint", spawnPoint);
    fields("entryJunction", entryJunction);
    fields("placementArea", placementArea);
    fields("placementCellSize", placementCellSize);
    fields("slotsHiddenByDefault", slotsHiddenByDefault);
    fields("routes", routes);
    fields("towerSlots", towerSlots);
}

} // namespace Keepstone
