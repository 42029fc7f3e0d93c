// An axis-aligned rectangle. It is half-open: it holds its minimum edges and not its maximum ones.
#pragma once

#include "Engine/Base/Math.h"

namespace Keepstone
{

struct Rect
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static constexpr Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static constexpr Rect FromCenter(Vec2 center, Vec2 size)
    {
        return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
    }

    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {XMax(), YMax()}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool IsEmpty() const { return !(width > 0.0f && height > 0.0f); }

    /// The point at a fraction of the width and height.
    constexpr Vec2 PointAt(Vec2 fraction) const { return {x + width * fraction.x, y + height * fraction.y}; }

    constexpr bool Contains(Vec2 point) const
    {
        return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax();
    }

    constexpr bool Overlaps(const Rect& other) const
    {
        return other.x < XMax() && other.XMax() > x && other.y < YMax() && other.YMax() > y;
    }

    /// Empty when the two do not overlap.
    constexpr Rect Intersection(const Rect& other) const
    {
        const Vec2 min{std::max(x, other.x), std::max(y, other.y)};
        return {min.x, min.y, std::max(std::min(XMax(), other.XMax()) - min.x, 0.0f),
                std::max(std::min(YMax(), other.YMax()) - min.y, 0.0f)};
    }

    constexpr Rect Including(Vec2 point) const
    {
        return FromMinMax({std::min(x, point.x), std::min(y, point.y)},
                          {std::max(XMax(), point.x), std::max(YMax(), point.y)});
    }

    /// Grown by the margin on every side; a negative margin shrinks it.
    constexpr Rect Expanded(float margin) const
    {
        return {x - margin, y - margin, width + 2.0f * margin, height + 2.0f * margin};
    }

    constexpr bool operator==(const Rect&) const = default;
};

} // namespace Keepstone
