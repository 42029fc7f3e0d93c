// Where a code-built widget goes, as a value that reads like a line of a layout table. Units are the canvas's.
#pragma once

#include "Engine/Widgets/WidgetRect.h"

namespace Keepstone
{

namespace Anchor
{

inline constexpr Vec2 TopLeft{0.0f, 1.0f};
inline constexpr Vec2 Top{0.5f, 1.0f};
inline constexpr Vec2 TopRight{1.0f, 1.0f};
inline constexpr Vec2 Left{0.0f, 0.5f};
inline constexpr Vec2 Center{0.5f, 0.5f};
inline constexpr Vec2 Right{1.0f, 0.5f};
inline constexpr Vec2 BottomLeft{0.0f, 0.0f};
inline constexpr Vec2 Bottom{0.5f, 0.0f};
inline constexpr Vec2 BottomRight{1.0f, 0.0f};

} // namespace Anchor

/// The default is for a widget that a layout will place.
struct Placement
{
    Vec2 anchorMin = Anchor::Center;
    Vec2 anchorMax = Anchor::Center;
    Vec2 pivot = Anchor::Center;
    Vec2 position{};
    Vec2 size{}; ///< Added to the size of the box between the anchors.

    void ApplyTo(WidgetRect& rect) const { rect.Place(anchorMin, anchorMax, pivot, position, size); }
};

/// Both anchors and the pivot at one point of the parent.
constexpr Placement Pinned(Vec2 anchor, Vec2 position, Vec2 size)
{
    return {anchor, anchor, anchor, position, size};
}

/// As on a page: the area's x runs right and its y down from the parent's top left corner.
constexpr Placement OnPage(const Rect& area)
{
    return Pinned(Anchor::TopLeft, {area.x, -area.y}, area.Size());
}

/// Centred on a position that is measured from one point of the parent.
constexpr Placement CenteredAt(Vec2 anchor, Vec2 position, Vec2 size)
{
    return {anchor, anchor, Anchor::Center, position, size};
}

/// As wide as the parent plus `size.x`, at the pivot's height in the parent.
constexpr Placement Spanning(Vec2 pivot, Vec2 position, Vec2 size)
{
    return {{0.0f, pivot.y}, {1.0f, pivot.y}, pivot, position, size};
}

/// As large as the parent plus `size`.
constexpr Placement Covering(Vec2 pivot, Vec2 position, Vec2 size)
{
    return {Anchor::BottomLeft, Anchor::TopRight, pivot, position, size};
}

constexpr Placement Stretched(float left, float right, float bottom, float top)
{
    return Covering(Anchor::Center, {(left - right) / 2.0f, (bottom - top) / 2.0f}, {-left - right, -bottom - top});
}

constexpr Placement Stretched(float inset = 0.0f)
{
    return Stretched(inset, inset, inset, inset);
}

} // namespace Keepstone
