// The two questions that can be asked of the enabled colliders. Both see every move at once, whatever the time scale.
#pragma once

#include "Engine/Base/Ray.h"
#include "Engine/Physics/BoxCollider.h"

#include <optional>

namespace Keepstone
{

struct RayHit
{
    BoxCollider* collider;
    float distance;
    Vec3 point;
};

namespace Physics
{

/// The nearest collider along the ray; of equally near ones, the oldest.
std::optional<RayHit> CastRay(const Ray& ray, float maxDistance = std::numeric_limits<float>::max());

/// Fills `found` with the colliders within the radius of the segment, in creation order.
void OverlapCapsule(const Vec3& from, const Vec3& to, float radius, std::vector<BoxCollider*>& found);

} // namespace Physics

} // namespace Keepstone
