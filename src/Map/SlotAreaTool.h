/// An authoring tool: drag a rectangle with the mouse, and a grid of slots over it replaces all others.
/// The game itself never arms it.
#pragma once

#include "Engine/Base/Math.h"

#include <optional>

namespace Keepstone
{

class Battlefield;

class SlotAreaTool
{
public:
    explicit SlotAreaTool(Battlefield& map) : battlefield(map) {}

    /// While the tool is armed the map takes no clicks or drags. It disarms itself after one rectangle.
    bool placingAreaMode = false;

    /// One frame of the tool. The cell size is in world units.
    void HandleAreaSelection(float placementCellSize);

private:
    Battlefield& battlefield;
    std::optional<Vec2> areaSelectStart; ///< Set while a rectangle is being drawn.
    Vec2 areaSelectCurrent{};
};

} // namespace Keepstone
