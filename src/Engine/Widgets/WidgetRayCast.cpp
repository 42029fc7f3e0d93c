/*
 * Finds the graphics under a screen point by walking every canvas that catches rays with the same
 * placements as drawing. Hits arrive from back to front, so WidgetAt keeps the last one, while
 * WidgetsAt collects them all and reverses the list.
 */
#include "Engine/Widgets/WidgetRayCast.h"

#include "Engine/Widgets/WidgetCanvas.h"
#include "Engine/Widgets/WidgetGraphic.h"
#include "Engine/Widgets/WidgetPlacement.h"

namespace Keepstone
{
namespace
{

/// From the back to the front.
template <typename Callback>
void ForEachHit(Vec2 screenPoint, const Callback& onHit)
{
    const auto test = [&](const SceneObject& object, const WidgetPlacement& placement) {
        // Skipping the whole branch is right here, as descendants can neither widen the clip nor
        // block rays again. Missing only the area must not end the walk, since children may reach
        // beyond their parent.
        if (!placement.blocksRays || !placement.clip.Contains(screenPoint))
            return false;
        WidgetGraphic* graphic = placement.Covers(screenPoint) ? object.Get<WidgetGraphic>() : nullptr;
        if (graphic != nullptr && graphic->IsEnabled() && graphic->rayCastTarget)
            onHit(graphic);
        return true;
    };
    for (const WidgetCanvas* canvas : WidgetCanvas::All())
    {
        if (canvas->catchesRays)
            WidgetPlacement::Of(*canvas).Walk(canvas->Object(), test);
    }
}

} // namespace

WidgetGraphic* WidgetAt(Vec2 screenPoint)
{
    WidgetGraphic* topmost = nullptr;
    ForEachHit(screenPoint, [&topmost](WidgetGraphic* hit) { topmost = hit; });
    return topmost;
}

std::vector<WidgetGraphic*> WidgetsAt(Vec2 screenPoint)
{
    std::vector<WidgetGraphic*> hits;
    ForEachHit(screenPoint, [&hits](WidgetGraphic* hit) { hits.push_back(hit); });
    std::ranges::reverse(hits);
    return hits;
}

} // namespace Keepstone
