/*
 * Answers both queries by walking the enabled colliders and testing each in its own frame, where
 * it is an axis-aligned box around the origin. WorldBox derives that frame from the object's
 * transform for every test and nothing is kept between queries. Its axes have unit length, so
 * lengths along them are world lengths.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Scene/SceneObject.h"

#include <array>

namespace Keepstone::Physics
{
namespace
{

/// A collider in the world, with its own frame: the origin at its centre and unit axes along its edges.
struct WorldBox
{
    explicit WorldBox(const BoxCollider& collider)
    {
        const Affine& map = collider.Object().LocalToWorld();
        center = map.TransformPoint(collider.center);
        axes = {map.xAxis, map.yAxis, map.zAxis};
        for (int axis = 0; axis < 3; ++axis)
        {
            const float scale = Length(axes[axis]);
            // The scale moves from the axis into the half size: a size of 2 on an axis scaled by 3
            // gives 3. A negative size counts as positive.
            halfSize[axis] = std::abs(collider.size[axis]) * scale * 0.5f;
            // An axis scaled to zero has no direction left, so a unit axis stands in and the box
            // is flat along it.
            axes[axis] = scale > 0.0f ? axes[axis] / scale : Vec3(axis == 0, axis == 1, axis == 2);
        }
    }

    Vec3 LocalVector(const Vec3& v) const { return {Dot(v, axes[0]), Dot(v, axes[1]), Dot(v, axes[2])}; }
    Vec3 LocalPoint(const Vec3& point) const { return LocalVector(point - center); }

    /// From the nearest point of the box to a local point.
    Vec3 Excess(const Vec3& point) const
    {
        return point - Vec3(Clamp(point.x, -halfSize.x, halfSize.x), Clamp(point.y, -halfSize.y, halfSize.y),
                            Clamp(point.z, -halfSize.z, halfSize.z));
    }

    Vec3 center;
    Vec3 halfSize;
    std::array<Vec3, 3> axes;
};

std::optional<float> EntryDistance(const WorldBox& box, const Ray& ray, float maxDistance)
{
    const Vec3 origin = box.LocalPoint(ray.origin);
    const Vec3 direction = box.LocalVector(ray.direction);
    // Starting at zero makes a ray from inside hit at distance 0 and drops boxes behind it, whose
    // exit is negative.
    float entry = 0.0f;
    float exit = maxDistance;
    for (int axis = 0; axis < 3; ++axis)
    {
        if (direction[axis] == 0.0f)
        {
            // A ray parallel to these faces never crosses them, and dividing could give NaN. The
            // negated test also turns a NaN origin into a miss.
            if (!(std::abs(origin[axis]) <= box.halfSize[axis]))
                return std::nullopt;
            continue;
        }
        const float low = (-box.halfSize[axis] - origin[axis]) / direction[axis];
        const float high = (box.halfSize[axis] - origin[axis]) / direction[axis];
        // The ray is inside once it has entered all three slabs. From -3 in direction 1, a half
        // size of 1 gives 2 and 4.
        entry = std::max(entry, std::min(low, high));
        exit = std::min(exit, std::max(low, high));
    }
    return entry <= exit ? std::optional(entry) : std::nullopt;
}

/// The distance to a box is convex along a segment, so the sign of its slope leads to the nearest point.
float SegmentDistanceSquared(const WorldBox& box, const Vec3& start, const Vec3& span)
{
    constexpr int Halvings = 24; // The bits of a float.
    float low = 0.0f;
    float high = 1.0f;
    for (int step = 0; step < Halvings; ++step)
    {
        const float middle = (low + high) * 0.5f;
        (Dot(box.Excess(start + span * middle), span) < 0.0f ? low : high) = middle;
    }
    // Both ends are measured because low stays exactly 0 when the start is nearest, and high
    // exactly 1 when the end is.
    return std::min(LengthSquared(box.Excess(start + span * low)), LengthSquared(box.Excess(start + span * high)));
}

} // namespace

std::optional<RayHit> CastRay(const Ray& ray, float maxDistance)
{
    std::optional<RayHit> nearest;
    for (BoxCollider* collider : BoxCollider::AllEnabled())
    {
        // The best distance so far is the limit, so a hit that is not nearer can only be a tie,
        // which the lower id wins.
        const auto distance = EntryDistance(WorldBox(*collider), ray, nearest ? nearest->distance : maxDistance);
        if (distance && (!nearest || *distance < nearest->distance || collider->Id() < nearest->collider->Id()))
            nearest = RayHit{collider, *distance, ray.PointAt(*distance)};
    }
    return nearest;
}

void OverlapCapsule(const Vec3& from, const Vec3& to, float radius, std::vector<BoxCollider*>& found)
{
    found.clear();
    const Vec3 middle = (from + to) * 0.5f;
    const float reach = Distance(from, to) * 0.5f + radius;
    for (BoxCollider* collider : BoxCollider::AllEnabled())
    {
        const WorldBox box(*collider);
        // A cheap test of bounding spheres spares most of the halvings: a segment of length 4 with
        // radius 1 reaches 3 from its middle.
        const bool inReach = Distance(box.center, middle) <= reach + Length(box.halfSize);
        if (inReach && SegmentDistanceSquared(box, box.LocalPoint(from), box.LocalVector(to - from)) <= radius * radius)
            found.push_back(collider);
    }
    std::ranges::sort(found, {}, &BoxCollider::Id);
}

} // namespace Keepstone::Physics
