// Places on the battlefield, in world units.
#pragma once

#include "Engine/Base/Math.h"

namespace Keepstone
{

struct TowerSlotData
{
    Vec3 position{0.0f};
    bool available = true;
};

/// One corner of an enemy route.
struct PathPointData
{
    Vec3 position{0.0f};
};

} // namespace Keepstone
