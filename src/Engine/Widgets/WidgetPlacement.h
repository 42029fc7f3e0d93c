// Where a widget lands on the screen, and what its ancestors do to it. Drawing and ray casts share this, so the
// pointer hits exactly what the player sees.
#pragma once

#include "Engine/Widgets/WidgetRect.h"

namespace Keepstone
{

struct WidgetPlacement
{
    Affine toScreen;
    Rect area; ///< In the widget's own coordinates.
    Rect clip; ///< In screen pixels.
    float alpha = 1.0f;
    bool blocksRays = true;

    /// The screen itself, with a unit of one pixel.
    static WidgetPlacement OfScreen();
    static WidgetPlacement Of(const WidgetCanvas& canvas);

    /// The placement of a child's rect. Its own mask already applies.
    WidgetPlacement Enter(const WidgetRect& child) const;

    bool Covers(Vec2 screenPoint) const;

    /// True while the widget is neither turned nor mirrored.
    bool IsUpright() const
    {
        return toScreen.xAxis.y == 0.0f && toScreen.yAxis.x == 0.0f && toScreen.xAxis.x > 0.0f &&
               toScreen.yAxis.y > 0.0f;
    }

    /// Calls `visit(object, placement)` for the object and every active rect below it, from the back to the front.
    /// The visitor returns false to skip the object's children, and must not change the tree.
    template <typename Visitor>
    void Walk(const SceneObject& object, const Visitor& visit) const
    {
        if (!visit(object, *this))
            return;
        for (const auto& child : object.Children())
        {
            if (const WidgetRect* rect = child->IsActiveSelf() ? child->Get<WidgetRect>() : nullptr)
                Enter(*rect).Walk(*child, visit);
        }
    }

private:
    void ApplyGroupAndMask(const SceneObject& object);
};

/// The point of the plane that the map sends to `point`; none when the map flattens the plane.
std::optional<Vec2> PointBefore(const Affine& map, Vec2 point);

} // namespace Keepstone
