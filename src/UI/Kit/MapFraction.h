// The mapping between the world and a minimap, which shows whatever lies outside it on its edge.
#pragma once

#include "Engine/Base/Rect.h"

namespace Keepstone
{

/// Where the point lies in the rectangle, from 0 to 1 on each axis. 0 on an axis without length.
constexpr Vec2 FractionIn(const Rect& area, Vec2 point)
{
    return {InverseLerp(area.x, area.XMax(), point.x), InverseLerp(area.y, area.YMax(), point.y)};
}

/// The point of `to` that stands for a point of `from`.
constexpr Vec2 MapPoint(Vec2 point, const Rect& from, const Rect& to)
{
    return to.PointAt(FractionIn(from, point));
}

} // namespace Keepstone
