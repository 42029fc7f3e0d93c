// The shapes that artifact effects strike. Calling one with a point tells whether the point is inside; one on the
// border is. Directions are unit vectors.
#pragma once

#include "Engine/Base/Math.h"

namespace Keepstone::ArtifactGeometry
{

/// The margin added to every bound, in world units.
inline constexpr float Epsilon = 1e-4f;

struct Circle
{
    Vec2 center;
    float radius = 0.0f;

    bool operator()(Vec2 point) const
    {
        const float reach = radius + Epsilon;
        return LengthSquared(point - center) <= reach * reach;
    }
};

struct Rectangle
{
    Vec2 center;
    Vec2 direction; ///< Of its length.
    float length = 0.0f;
    float width = 0.0f;

    bool operator()(Vec2 point) const
    {
        const Vec2 offset = point - center;
        return std::abs(Cross(direction, offset)) <= width / 2.0f + Epsilon &&
               std::abs(Dot(offset, direction)) <= length / 2.0f + Epsilon;
    }
};

struct Cone
{
    Vec2 apex;
    Vec2 direction;
    float length = 0.0f;
    float halfAngle = 0.0f; ///< In degrees.

    bool operator()(Vec2 point) const
    {
        const Vec2 offset = point - apex;
        if (LengthSquared(offset) <= Epsilon * Epsilon)
            return true;
        return Length(offset) <= length + Epsilon &&
               Dot(direction, Normalized(offset)) >= std::cos(halfAngle * DegreesToRadians) - Epsilon;
    }
};

class Capsule
{
public:
    Capsule(Vec2 start, Vec2 end, float halfWidth)
        : from(start),
          to(end),
          radius(halfWidth),
          bounds{Lerp(start, end, 0.5f), Distance(start, end) / 2.0f + halfWidth + BoundsSlack}
    {
    }

    bool operator()(Vec2 point) const
    {
        if (!bounds(point))
            return false;
        const Vec2 span = to - from;
        const float spanSquared = LengthSquared(span);
        const float along = spanSquared <= Epsilon * Epsilon ? 0.0f : Dot(point - from, span) / spanSquared;
        return Circle{Lerp(from, to, along), radius}(point);
    }

private:
    /// Keeps rounding in the bounds from ever deciding a result.
    static constexpr float BoundsSlack = 0.01f;

    Vec2 from;
    Vec2 to;
    float radius;
    Circle bounds; ///< Turns most of a crowd away cheaply.
};

} // namespace Keepstone::ArtifactGeometry
