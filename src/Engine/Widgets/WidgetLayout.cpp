/*
 * Sizes and places rects in one run: ArrangeAll orders the enabled layouts by depth, then calls
 * Arrange on each for the widths and again for the heights. RequestOf finds how much room a rect
 * wants from its child layout, its graphic and its hints, in that order, and ContentFitter turns
 * the preferred length into a size. AspectFitter works from the parent's size instead, so the
 * parent has to be arranged first.
 */
#include "Engine/Widgets/WidgetLayout.h"

#include "Engine/Widgets/ChildLayouts.h"
#include "Engine/Widgets/WidgetGraphic.h"

namespace Keepstone
{
namespace
{

int DepthOf(const SceneObject& object)
{
    return object.Parent() != nullptr ? DepthOf(*object.Parent()) + 1 : 0;
}

template <typename T>
T* EnabledOn(const WidgetRect& rect)
{
    T* component = rect.Object().Get<T>();
    return component != nullptr && component->IsEnabled() ? component : nullptr;
}

} // namespace

void LayoutHints::Override(LayoutRequest& request, Axis axis) const
{
    const bool wide = axis == Horizontal;
    request.minimum = (wide ? minWidth : minHeight).value_or(request.minimum);
    request.preferred = (wide ? preferredWidth : preferredHeight).value_or(request.preferred);
    request.flexible = (wide ? flexibleWidth : flexibleHeight).value_or(request.flexible);
}

void LayoutHints::Describe(Fields& fields)
{
    fields("minWidth", minWidth);
    fields("minHeight", minHeight);
    fields("preferredWidth", preferredWidth);
    fields("preferredHeight", preferredHeight);
    fields("flexibleWidth", flexibleWidth);
    fields("flexibleHeight", flexibleHeight);
    fields("ignoreLayout", ignoreLayout);
}

void WidgetLayout::ArrangeAll()
{
    static std::vector<std::pair<int, WidgetLayout*>> byTurn;
    byTurn.clear();
    for (WidgetLayout* layout : AllEnabled())
        byTurn.emplace_back(2 * DepthOf(layout->Object()) + (layout->PlacesChildren() ? 1 : 0), layout);
    std::ranges::sort(byTurn, {}, [](const auto& entry) { return entry.first; });

    for (const Axis axis : {Horizontal, Vertical})
    {
        for (const auto& [turn, layout] : byTurn)
            layout->Arrange(axis);
    }
}

LayoutRequest WidgetLayout::RequestOf(const WidgetRect& rect, Axis axis)
{
    LayoutRequest request;
    if (ChildLayout* layout = EnabledOn<ChildLayout>(rect))
        request = layout->Request(axis);
    if (WidgetGraphic* graphic = EnabledOn<WidgetGraphic>(rect))
        request.preferred = std::max(request.preferred, graphic->PreferredLength(axis));
    if (const LayoutHints* hints = EnabledOn<LayoutHints>(rect))
        hints->Override(request, axis);
    // This comes after the hints, which may raise the minimum alone: a minimum of 50 with a
    // preferred 30 ends as 50.
    request.preferred = std::max(request.preferred, request.minimum);
    return request;
}

void ContentFitter::Arrange(Axis axis)
{
    if (axis == Horizontal ? fitWidth : fitHeight)
        GetRect().SetLength(axis, RequestOf(GetRect(), axis).preferred);
}

void ContentFitter::Describe(Fields& fields)
{
    fields("fitWidth", fitWidth);
    fields("fitHeight", fitHeight);
}

void AspectFitter::Arrange(Axis)
{
    // Runs alike in both passes, as the parent's height may still change after the first. In a
    // room of 200 by 100, ratio 1 gives 100 by 100, or 200 by 200 with `cover`; Place gets the
    // difference from the room, (-100, 0) or (0, 100).
    WidgetRect& rect = GetRect();
    const WidgetRect* parent = rect.ParentRect();
    if (parent == nullptr || !(aspectRatio > 0.0f))
        return;
    const Vec2 room = parent->Size();
    const float fullHeightWidth = room.y * aspectRatio;
    const float width = cover ? std::max(room.x, fullHeightWidth) : std::min(room.x, fullHeightWidth);
    rect.Place({0.0f, 0.0f}, {1.0f, 1.0f}, rect.pivot, {}, Vec2(width, width / aspectRatio) - room);
}

void AspectFitter::Describe(Fields& fields)
{
    fields("aspectRatio", aspectRatio);
    fields("cover", cover);
}

} // namespace Keepstone
