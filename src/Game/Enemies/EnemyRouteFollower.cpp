/*
 * Steps a position toward the current target and converts between places on the loop and distances
 * from waypoint 0. Advance moves the index forward, while a knockback reads LapProgress, asks
 * PointAt for an earlier place and sets the index through ResumeFrom.
 */
#include "Game/Enemies/EnemyRouteFollower.h"

namespace Keepstone
{
namespace
{

constexpr float ArrivalDistance = 0.05f;

} // namespace

void EnemyRouteFollower::Begin(Vec3 entryJunction, std::span<const Vec3> waypoints)
{
    loopPath.assign(waypoints.begin(), waypoints.end());
    loopIndex = 0;
    onEntry = true;
    entryTarget = entryJunction;
}

Vec3 EnemyRouteFollower::Target() const
{
    return onEntry ? entryTarget : Waypoint(loopIndex);
}

EnemyRouteFollower::Step EnemyRouteFollower::Advance(Vec3 position, float distance)
{
    const Vec3 target = Target();
    position = MoveTowards(position, target, distance);
    if (Distance(position, target) >= ArrivalDistance)
        return {position, false};

    // The junction stands in for waypoint 0, without counting as a lap.
    const bool completedLap = !onEntry && loopIndex == 0;
    onEntry = false;
    // Leaving the entry, the index goes from 0 to 1. With a single waypoint it stays 0.
    loopIndex = (loopIndex + 1) % Count();
    return {position, completedLap};
}

// Adds the finished edges to the position's projection on the current one, so a sideways offset
// does not count. On a square of side 10, 3 past waypoint 1, the result is 13.
float EnemyRouteFollower::LapProgress(Vec3 position) const
{
    const int previous = (loopIndex + Count() - 1) % Count();
    double progress = 0.0;
    for (int i = 0; i < previous; ++i)
        progress += Distance(Waypoint(i), Waypoint(i + 1));

    const Vec3 segment = Waypoint(loopIndex) - Waypoint(previous);
    if (const float length = Length(segment); length > 0.0f)
        progress += Clamp(Dot(position - Waypoint(previous), segment / length), 0.0f, length);
    return static_cast<float>(progress);
}

// Uses up whole edges until the rest fits: 13 on that square leaves 3 on the second edge, with
// waypoint 2 next. Edges of zero length are skipped, which avoids dividing by zero.
std::optional<EnemyRouteFollower::RoutePoint> EnemyRouteFollower::PointAt(float progress) const
{
    for (int i = 0; i < Count(); ++i)
    {
        const float length = Distance(Waypoint(i), Waypoint(i + 1));
        if (length > 0.0f && progress <= length)
            return RoutePoint{Lerp(Waypoint(i), Waypoint(i + 1), progress / length), (i + 1) % Count()};
        progress -= length;
    }
    return std::nullopt;
}

} // namespace Keepstone
