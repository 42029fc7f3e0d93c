// The layouts that place the children of their object: in a row, a column or a grid, always from the top left.
#pragma once

#include "Engine/Widgets/WidgetLayout.h"

#include <vector>

namespace Keepstone
{

struct LayoutPadding
{
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    float Before(Axis axis) const { return axis == Horizontal ? left : top; }
    float Total(Axis axis) const { return axis == Horizontal ? left + right : top + bottom; }
    void Describe(Fields& fields);
};

class ChildLayout : public WidgetLayout
{
public:
    LayoutPadding padding;

    /// The share of the spare room that goes to the left of the children, and above them.
    Vec2 alignment{};

    /// What the children need together, padding included.
    virtual LayoutRequest Request(Axis axis) = 0;

    void Describe(Fields& fields) override;

protected:
    /// The children that take part. Valid until the next call.
    const std::vector<WidgetRect*>& Children();

    /// `start` is measured from the left or the top.
    static void PlaceChild(WidgetRect& child, Axis axis, float start, float length);

private:
    bool PlacesChildren() const final { return true; }

    std::vector<WidgetRect*> children;
};

/// A row or a column.
class StackLayout final : public ChildLayout
{
public:
    Axis direction = Vertical;
    float spacing = 0.0f;

    /// Children get the length that they ask for, instead of keeping their own.
    bool controlWidth = true;
    bool controlHeight = true;

    /// Every child takes a share of the spare room.
    bool expandWidth = false;
    bool expandHeight = false;

    LayoutRequest Request(Axis axis) override;
    void Describe(Fields& fields) override;

private:
    void Arrange(Axis axis) override;
    void ArrangeAlong(Axis axis);
    void ArrangeAcross(Axis axis);
    LayoutRequest ChildRequest(const WidgetRect& child, Axis axis) const;
    bool Controls(Axis axis) const { return axis == Horizontal ? controlWidth : controlHeight; }
};

/// Equal cells, filled row by row.
class CellLayout final : public ChildLayout
{
public:
    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing{};
    int columns = 1;

    LayoutRequest Request(Axis axis) override;
    void Describe(Fields& fields) override;

private:
    void Arrange(Axis axis) override;
    int ColumnCount() const { return std::max(columns, 1); }
    float LengthOf(int cellCount, Axis axis) const;
};

} // namespace Keepstone
