/*
 * Follows one mouse drag across frames and hands the finished rectangle to the battlefield, then
 * disarms.
 */
#include "Map/SlotAreaTool.h"

#include "Engine/Base/Rect.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Map/Battlefield.h"

namespace Keepstone
{

namespace
{
constexpr float MinimumSide = 0.5f;
}

void SlotAreaTool::HandleAreaSelection(float placementCellSize)
{
    if (!placingAreaMode)
        return;

    const Input& input = Input::Get();
    if (const Camera* camera = Camera::Main())
    {
        // Updated before the release is handled, so the last frame's movement counts.
        areaSelectCurrent = camera->ScreenToWorld(input.MousePosition());
        if (input.WasPressed(MouseButton::Left))
            areaSelectStart = areaSelectCurrent;
    }
    if (!areaSelectStart || !input.WasReleased(MouseButton::Left))
        return;

    // Growing an empty rectangle makes the drag's direction irrelevant: (3, 2) to (1, 5) gives 2
    // by 3.
    const Rect area = Rect::FromMinMax(*areaSelectStart, *areaSelectStart).Including(areaSelectCurrent);
    areaSelectStart.reset();
    placingAreaMode = false;
    // A mere click generates nothing, yet has already disarmed the tool.
    if (area.width >= MinimumSide && area.height >= MinimumSide)
        battlefield.GenerateSlotsFromArea(area, placementCellSize);
}

} // namespace Keepstone
