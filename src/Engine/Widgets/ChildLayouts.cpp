/*
 * Lays out a widget's children one axis at a time, either as a stack or as a grid of equal cells.
 * Request works out what the children need together with the padding; Arrange sets that against
 * the widget's real size and places each child through PlaceChild. Children refills one buffer
 * that both use, so a call to Request must be over before a loop over Children begins.
 */
#include "Engine/Widgets/ChildLayouts.h"

#include "Engine/Resources/Fields.h"

namespace Keepstone
{

void LayoutPadding::Describe(Fields& fields)
{
    fields("left", left);
    fields("right", right);
    fields("top", top);
    fields("bottom", bottom);
}

const std::vector<WidgetRect*>& ChildLayout::Children()
{
    children.clear();
    for (const auto& child : Object().Children())
    {
        WidgetRect* rect = child->IsActiveSelf() ? child->Get<WidgetRect>() : nullptr;
        const LayoutHints* hints = child->Get<LayoutHints>();
        if (rect != nullptr && (hints == nullptr || !hints->ignoreLayout))
            children.push_back(rect);
    }
    return children;
}

void ChildLayout::PlaceChild(WidgetRect& child, Axis axis, float start, float length)
{
    // With both anchors on the parent's top left corner, sizeDelta is the child's size and
    // positions count from there.
    child.anchorMin = {0.0f, 1.0f};
    child.anchorMax = {0.0f, 1.0f};
    child.sizeDelta[axis] = length;
    // y points up, so a start measured from the top is negated: start 10, length 40 and pivot 0.5
    // give 30 across but -30 down.
    child.anchoredPosition[axis] =
        axis == Horizontal ? start + length * child.pivot.x : -start - length * (1.0f - child.pivot.y);
}

void ChildLayout::Describe(Fields& fields)
{
    fields("padding", padding);
    fields("alignment", alignment);
}

LayoutRequest StackLayout::Request(Axis axis)
{
    LayoutRequest total;
    // Stays 0 until the first child is counted, so three children get two gaps.
    float gap = 0.0f;
    for (const WidgetRect* child : Children())
    {
        const LayoutRequest request = ChildRequest(*child, axis);
        if (axis == direction)
        {
            total = {total.minimum + gap + request.minimum, total.preferred + gap + request.preferred,
                     total.flexible + request.flexible};
        }
        else
        {
            total = {std::max(total.minimum, request.minimum), std::max(total.preferred, request.preferred),
                     std::max(total.flexible, request.flexible)};
        }
        gap = spacing;
    }
    return {total.minimum + padding.Total(axis), total.preferred + padding.Total(axis), total.flexible};
}

void StackLayout::Arrange(Axis axis)
{
    if (axis == direction)
        ArrangeAlong(axis);
    else
        ArrangeAcross(axis);
}

/// Too little room shrinks every child towards its minimum; spare room goes to the flexible ones.
void StackLayout::ArrangeAlong(Axis axis)
{
    const float length = GetRect().Size()[axis];
    const LayoutRequest total = Request(axis);
    // How far the length lies between the two totals: at 150 between 100 and 200 it is 0.5, and a
    // child of 40 to 80 gets 60.
    const float granted = InverseLerp(total.minimum, total.preferred, length);
    const float spare = std::max(length - total.preferred, 0.0f);
    const float sparePerWeight = total.flexible > 0.0f ? spare / total.flexible : 0.0f;

    // Flexible children use up the spare room; without them, the alignment's share of it goes
    // before the stack.
    float start = padding.Before(axis) + (total.flexible > 0.0f ? 0.0f : spare * alignment[axis]);
    for (WidgetRect* child : Children())
    {
        const LayoutRequest request = ChildRequest(*child, axis);
        const float room = Lerp(request.minimum, request.preferred, granted) + request.flexible * sparePerWeight;
        const float childLength = Controls(axis) ? room : request.preferred;
        // A child whose size is not controlled keeps it, and is aligned within its room.
        PlaceChild(*child, axis, start + (room - childLength) * alignment[axis], childLength);
        start += room + spacing;
    }
}

void StackLayout::ArrangeAcross(Axis axis)
{
    const float room = GetRect().Size()[axis] - padding.Total(axis);
    for (WidgetRect* child : Children())
    {
        const LayoutRequest request = ChildRequest(*child, axis);
        const bool fills = Controls(axis) && request.flexible > 0.0f;
        // The minimum wins over the room: where there is room for 100, a child that asks for 120
        // to 150 gets 120 and sticks out.
        const float childLength = std::max(fills ? room : std::min(room, request.preferred), request.minimum);
        PlaceChild(*child, axis, padding.Before(axis) + (room - childLength) * alignment[axis], childLength);
    }
}

LayoutRequest StackLayout::ChildRequest(const WidgetRect& child, Axis axis) const
{
    const float own = child.sizeDelta[axis];
    // An uncontrolled child asks for the size it has, which PlaceChild then writes back unchanged,
    // so repeated passes agree.
    LayoutRequest request = Controls(axis) ? RequestOf(child, axis) : LayoutRequest{own, own};
    if (axis == Horizontal ? expandWidth : expandHeight)
        request.flexible = std::max(request.flexible, 1.0f);
    return request;
}

void StackLayout::Describe(Fields& fields)
{
    ChildLayout::Describe(fields);
    fields("direction", direction);
    fields("spacing", spacing);
    fields("controlWidth", controlWidth);
    fields("controlHeight", controlHeight);
    fields("expandWidth", expandWidth);
    fields("expandHeight", expandHeight);
}

LayoutRequest CellLayout::Request(Axis axis)
{
    const int count = static_cast<int>(Children().size());
    // Rounds up: 7 children in 3 columns make 6 / 3 + 1 = 3 rows.
    const int rows = count == 0 ? 0 : (count - 1) / ColumnCount() + 1;
    const float length = LengthOf(axis == Horizontal ? std::min(count, ColumnCount()) : rows, axis);
    return {length + padding.Total(axis), length + padding.Total(axis)};
}

void CellLayout::Arrange(Axis axis)
{
    const float spare = GetRect().Size()[axis] - Request(axis).preferred;
    const float start = padding.Before(axis) + spare * alignment[axis];
    int index = 0;
    for (WidgetRect* child : Children())
    {
        // Cells fill row by row: with 3 columns, index 7 is in column 1 of row 2, both counted
        // from 0.
        const int cell = axis == Horizontal ? index % ColumnCount() : index / ColumnCount();
        PlaceChild(*child, axis, start + static_cast<float>(cell) * (cellSize + spacing)[axis], cellSize[axis]);
        ++index;
    }
}

float CellLayout::LengthOf(int cellCount, Axis axis) const
{
    // Takes off the gap after the last cell: 3 cells of 50 with 10 between them give 170. The 0 is
    // for no cells, where only the negative gap would be left.
    return std::max(static_cast<float>(cellCount) * (cellSize + spacing)[axis] - spacing[axis], 0.0f);
}

void CellLayout::Describe(Fields& fields)
{
    ChildLayout::Describe(fields);
    fields("cellSize", cellSize);
    fields("spacing", spacing);
    fields("columns", columns);
}

} // namespace Keepstone
