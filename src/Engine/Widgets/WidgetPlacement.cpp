/*
 * Carries the transform, area, clip, alpha and ray blocking from a canvas down to its widgets. Of
 * starts at a canvas and Enter derives each child's placement from its parent's, so the effects of
 * groups and masks add up on the way. Both set the transform and area before ApplyGroupAndMask,
 * which needs them to find the mask's rectangle.
 */
#include "Engine/Widgets/WidgetPlacement.h"

#include "Engine/Base/Platform.h"
#include "Engine/Widgets/ClipMask.h"
#include "Engine/Widgets/WidgetCanvas.h"
#include "Engine/Widgets/WidgetGroup.h"

namespace Keepstone
{

WidgetPlacement WidgetPlacement::OfScreen()
{
    const Rect screen = Rect::FromMinMax({}, Platform::Get().ScreenSize());
    return {.area = screen, .clip = screen};
}

WidgetPlacement WidgetPlacement::Of(const WidgetCanvas& canvas)
{
    WidgetPlacement placement = OfScreen();
    placement.toScreen = canvas.GetRect().ToScreen();
    placement.area = canvas.GetRect().LocalRect();
    placement.ApplyGroupAndMask(canvas.Object());
    return placement;
}

WidgetPlacement WidgetPlacement::Enter(const WidgetRect& child) const
{
    WidgetPlacement placement{toScreen * child.ToParent(area), child.LocalRectWithin(area), clip, alpha, blocksRays};
    placement.ApplyGroupAndMask(child.Object());
    return placement;
}

bool WidgetPlacement::Covers(Vec2 screenPoint) const
{
    const std::optional<Vec2> local = PointBefore(toScreen, screenPoint);
    return local && area.Contains(*local) && clip.Contains(screenPoint);
}

void WidgetPlacement::ApplyGroupAndMask(const SceneObject& object)
{
    if (const WidgetGroup* group = object.Get<WidgetGroup>(); group != nullptr && group->IsEnabled())
    {
        // Alphas multiply, so 0.5 inside 0.5 gives 0.25, and a child group cannot turn ray
        // blocking back on.
        alpha *= Clamp01(group->alpha);
        blocksRays = blocksRays && group->blocksRays;
    }
    if (const ClipMask* mask = object.Get<ClipMask>(); mask != nullptr && mask->IsEnabled())
        clip = area.IsEmpty() ? Rect{} : clip.Intersection(toScreen.TransformRect(area));
}

std::optional<Vec2> PointBefore(const Affine& map, Vec2 point)
{
    const Vec2 xAxis(map.xAxis);
    const Vec2 yAxis(map.yAxis);
    const float determinant = Cross(xAxis, yAxis);
    // Rejects zero, infinite, NaN and denormal determinants, which the division below could not
    // use. For axes (2, 0) and (0, 4) and an offset of (4, 8), the determinant is 8 and the result
    // (16, 16) / 8 = (2, 2).
    if (!std::isnormal(determinant))
        return std::nullopt;
    const Vec2 offset = point - Vec2(map.origin);
    return Vec2(Cross(offset, yAxis), Cross(xAxis, offset)) / determinant;
}

} // namespace Keepstone
