// A half-line in space.
#pragma once

#include "Engine/Base/Math.h"

namespace Keepstone
{

struct Ray
{
    Vec3 origin{};
    Vec3 direction{0.0f, 0.0f, 1.0f}; ///< Of unit length.

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

} // namespace Keepstone
