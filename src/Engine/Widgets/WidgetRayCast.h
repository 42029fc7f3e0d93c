// What lies under a point of the screen, on any canvas that catches rays. Always up to date, whenever it is asked.
#pragma once

#include "Engine/Base/Math.h"

#include <vector>

namespace Keepstone
{

class WidgetGraphic;

/// The topmost ray-cast target at the point, or none.
WidgetGraphic* WidgetAt(Vec2 screenPoint);

/// Every ray-cast target at the point, the topmost first.
std::vector<WidgetGraphic*> WidgetsAt(Vec2 screenPoint);

} // namespace Keepstone
