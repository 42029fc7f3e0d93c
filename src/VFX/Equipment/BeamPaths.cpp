/*
 * Computes the points of beam shapes. PointAlong finds places on a polyline by distance, and
 * BeamBranch uses it to set a five-point offshoot beside a path; ElectricZigZag builds a jagged
 * line between two ends. The kinks come from sines of the point's index and a phase, not from
 * random numbers, so equal input gives an equal shape.
 */
#include "VFX/Equipment/BeamPaths.h"

namespace Keepstone
{
namespace
{

constexpr float ShortestSegment = 0.00001f;
constexpr float ShortestBranch = 0.001f;
constexpr float BranchKinkShare = 0.14f;
constexpr float MaxBranchKink = 0.075f;

constexpr float ZigZagSegmentLength = 0.22f;
constexpr float ZigZagKinkShare = 0.07f;
constexpr float MaxZigZagKink = 0.22f;

struct PathPoint
{
    Vec2 position{};
    Vec2 direction{1.0f, 0.0f};
};

// Uses up the distance segment by segment. On (0,0), (1,0), (1,2) a distance of 1.5 leaves 0.5 for
// the second segment and gives (1,0.5), heading up. Beyond the end it gives the last point and the
// last usable direction, or +x if there was none.
PathPoint PointAlong(std::span<const Vec2> path, float distance)
{
    PathPoint point{.position = path.back()};
    for (size_t index = 1; index < path.size(); ++index)
    {
        const Vec2 segment = path[index] - path[index - 1];
        const float length = Length(segment);
        // So short a segment has no reliable direction, and a length of 0 would be divided by.
        if (length <= ShortestSegment)
            continue;
        point.direction = segment / length;
        if (distance <= length)
            return {path[index - 1] + segment * Clamp01(distance / length), point.direction};
        distance -= length;
    }
    return point;
}

} // namespace

float PathLength(std::span<const Vec2> path)
{
    float length = 0.0f;
    for (size_t index = 1; index < path.size(); ++index)
        length += Distance(path[index - 1], path[index]);
    return length;
}

std::array<Vec2, 5> BeamBranch::PointsAlong(std::span<const Vec2> path) const
{
    const float total = PathLength(path);
    const PathPoint anchor = PointAlong(path, Clamp01(from) * total);
    // The tip is measured from the path at `to`, but sideways to its direction at `from`.
    const Vec2 tip = PointAlong(path, Clamp01(to) * total).position + Perpendicular(anchor.direction) * reach;

    const Vec2 span = tip - anchor.position;
    const float length = Length(span);
    const Vec2 side = Perpendicular(length > ShortestBranch ? span / length : anchor.direction);
    // The kinks stop growing once the branch is about 0.54 long.
    const float amplitude = std::min(BranchKinkShare * length, MaxBranchKink);
    const auto kinked = [&](float step) {
        return anchor.position + span * (0.25f * step) + side * (amplitude * std::sin(7.71f * step + phase));
    };
    return {anchor.position, kinked(1.0f), kinked(2.0f), kinked(3.0f), tip};
}

ElectricZigZag::ElectricZigZag(Vec2 from, Vec2 to, Vec2 direction, double time)
{
    const float distance = Distance(from, to);
    // A distance of 2 gives 10 segments; up to 1.32 there are 6, and beyond 5.94 there are 28. A
    // distance that is not finite cannot be turned into a count and keeps the default.
    if (std::isfinite(distance))
        segments = Clamp(CeilToInt(distance / ZigZagSegmentLength), MinSegments, MaxSegments);

    // Wrapping in double first keeps the phase small, so the sines stay precise on a long-running
    // clock. The shapes repeat every 20 seconds.
    const float phase = static_cast<float>(std::fmod(time, 20.0)) * 19.0f;
    const float amplitude = std::min(ZigZagKinkShare * distance, MaxZigZagKink);
    for (int index = 1; index < segments; ++index)
    {
        const auto step = static_cast<float>(index);
        const float along = step / static_cast<float>(segments);
        const float bulge = std::sin(Pi * along) * 0.58f + 0.42f;
        // The weights add up to 1, as do those of the bulge, so no point strays further than the
        // amplitude.
        const float jitter = std::sin(phase + 5.37f * step) * 0.72f + std::sin(1.79f * step - 0.37f * phase) * 0.28f;
        points[index] = Lerp(from, to, along) + Perpendicular(direction) * (bulge * amplitude * jitter);
    }
    points.front() = from;
    // The last point in use is at `segments`, which lies before the array's end unless all 28 are
    // used.
    points[segments] = to;
}

} // namespace Keepstone
