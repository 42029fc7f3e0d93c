// Where an enemy is heading: first to the entry junction, then to the waypoints 1, 2, ..., 0 of its closed route,
// for ever. Pure geometry: the enemy holds its own position and passes it in.
#pragma once

#include "Engine/Base/Math.h"

#include <optional>
#include <span>
#include <vector>

namespace Keepstone
{

class EnemyRouteFollower
{
public:
    struct Step
    {
        Vec3 position;
        bool completedLap = false;
    };

    /// A place on the route and the waypoint that comes after it.
    struct RoutePoint
    {
        Vec3 position;
        int nextWaypoint = 0;
    };

    void Begin(Vec3 entryJunction, std::span<const Vec3> waypoints);

    bool HasWaypoints() const { return !loopPath.empty(); }
    /// Whether there is a loop to measure a lap on.
    bool HasFormalRoute() const { return loopPath.size() >= 2; }
    bool IsOnEntry() const { return onEntry; }
    int LoopIndex() const { return loopIndex; }
    /// The point being walked to.
    Vec3 Target() const;

    /// Walks toward the target. What is left of the distance on reaching it is lost. Needs a waypoint.
    Step Advance(Vec3 position, float distance);

    /// The distance along the route from waypoint 0. Needs a formal route.
    float LapProgress(Vec3 position) const;
    /// None for a distance beyond the end of the lap.
    std::optional<RoutePoint> PointAt(float progress) const;
    void ResumeFrom(const RoutePoint& point) { loopIndex = point.nextWaypoint; }

private:
    int Count() const { return static_cast<int>(loopPath.size()); }
    Vec3 Waypoint(int index) const { return loopPath[static_cast<std::size_t>(index % Count())]; }

    std::vector<Vec3> loopPath;
    int loopIndex = 0;
    bool onEntry = true;
    Vec3 entryTarget{};
};

} // namespace Keepstone
