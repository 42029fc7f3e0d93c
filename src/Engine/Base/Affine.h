// An affine map of space: three axes and an origin.
#pragma once

#include "Engine/Base/Rect.h"

namespace Keepstone
{

struct Affine
{
    Vec3 xAxis{1.0f, 0.0f, 0.0f};
    Vec3 yAxis{0.0f, 1.0f, 0.0f};
    Vec3 zAxis{0.0f, 0.0f, 1.0f};
    Vec3 origin{};

    /// Turns counter-clockwise about z, then about x, then about y. Angles are in degrees.
    static Affine FromAngles(const Vec3& angles);

    Vec3 TransformVector(const Vec3& v) const { return xAxis * v.x + yAxis * v.y + zAxis * v.z; }
    Vec3 TransformPoint(const Vec3& point) const { return TransformVector(point) + origin; }

    /// Maps a point of the plane z = 0 and drops the depth of the result.
    Vec2 TransformPoint(Vec2 point) const { return Vec2(xAxis) * point.x + Vec2(yAxis) * point.y + Vec2(origin); }

    /// The smallest rectangle around the mapped one.
    Rect TransformRect(const Rect& rect) const
    {
        const Vec2 size{std::abs(xAxis.x) * rect.width + std::abs(yAxis.x) * rect.height,
                        std::abs(xAxis.y) * rect.width + std::abs(yAxis.y) * rect.height};
        return Rect::FromCenter(TransformPoint(rect.Center()), size);
    }

    /// A map that flattens space has no inverse; the result then sends everything to the origin.
    Affine Inverse() const;

    /// The map that applies `inner` first.
    Affine operator*(const Affine& inner) const
    {
        return {TransformVector(inner.xAxis), TransformVector(inner.yAxis), TransformVector(inner.zAxis),
                TransformPoint(inner.origin)};
    }

    bool operator==(const Affine&) const = default;
};

} // namespace Keepstone
