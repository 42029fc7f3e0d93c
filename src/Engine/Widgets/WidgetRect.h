// The place of a widget: a rectangle hung on its parent's by two anchors. Units are the canvas's and y points up.
// Nothing is cached, so every size is right at once, on inactive objects too. Scale and rotation are the scene
// object's own and act about the pivot; the object's position plays no part.
//
// A document gives "anchorMin", "anchorMax", "pivot", "position" and "size", or one of the shorthands "pin": [x, y],
// "area": [x, y, width, height] and "stretch": [left, right, bottom, top], which act like the methods.
#pragma once

#include "Engine/Base/Affine.h"
#include "Engine/Scene/SceneObject.h"

#include <optional>
#include <string>

namespace Keepstone
{

class JsonValue;
class WidgetCanvas;

/// Also the index of the axis in a vector.
enum Axis : uint8_t
{
    Horizontal,
    Vertical,
};

constexpr auto EnumNames(Axis)
{
    return std::to_array<std::string_view>({"Horizontal", "Vertical"});
}

class WidgetRect final : public Component
{
public:
    /// Fractions of the parent's rectangle. Where they differ, the rect stretches with its parent.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};        ///< Of the pivot, from the same fraction of the box between the anchors.
    Vec2 sizeDelta{100.0f, 100.0f}; ///< Added to the size of the box between the anchors.

    /// A new object on the UI layer, as the last child of the parent.
    static WidgetRect& Create(SceneObject& parent, std::string name);
    WidgetRect& CreateChild(std::string name) { return Create(Object(), std::move(name)); }

    /// The object's rect, which is added if it has none.
    static WidgetRect& Of(SceneObject& object) { return object.GetOrAdd<WidgetRect>(); }

    void Place(Vec2 newAnchorMin, Vec2 newAnchorMax, Vec2 newPivot, Vec2 position, Vec2 size);

    /// Puts both anchors and the pivot at one point.
    void Pin(Vec2 point, Vec2 position, Vec2 size) { Place(point, point, point, position, size); }

    /// As on a page: the area's x runs right and its y down from the parent's top left corner.
    void PlaceFromTopLeft(const Rect& area) { Pin({0.0f, 1.0f}, {area.x, -area.y}, area.Size()); }

    /// Covers the parent but for the insets.
    void Stretch(float left = 0.0f, float right = 0.0f, float bottom = 0.0f, float top = 0.0f);

    /// From the lower left anchor to the lower left corner, and from the upper right anchor to that corner.
    Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }

    /// Reaches the length with the anchors as they are.
    void SetLength(Axis axis, float length);

    /// The rectangle in its own coordinates, whose origin is the pivot.
    Rect LocalRect() const { return LocalRectOf(Size()); }

    /// The pivot in the parent's coordinates.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);

    void SetScale(float scale) { Object().SetLocalScale(scale); }

    /// From its own coordinates to screen pixels.
    Affine ToScreen() const;
    Rect ScreenRect() const { return ToScreen().TransformRect(LocalRect()); }

    /// None while the rect is scaled to nothing.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;

    WidgetRect* ParentRect() const;

    /// None for a rect that is on no canvas.
    WidgetCanvas* Canvas() const;

    /// The steps of Size and ToScreen, for a walk down the tree that knows the parent's rectangle.
    Rect LocalRectWithin(const Rect& parent) const { return LocalRectOf(SizeWithin(parent.Size())); }
    Affine ToParent(const Rect& parent) const;

    void Describe(Fields& fields) override;

private:
    Vec2 SizeWithin(Vec2 parentSize) const { return parentSize * (anchorMax - anchorMin) + sizeDelta; }
    Rect LocalRectOf(Vec2 size) const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
    Vec2 AnchorPointIn(const Rect& parent) const { return parent.PointAt(anchorMin + (anchorMax - anchorMin) * pivot); }
    Rect ParentArea() const;
    void ReadShorthands(const JsonValue& json);
};

/// A component that lives on a rect.
class Widget : public Component
{
public:
    WidgetRect& GetRect() const { return WidgetRect::Of(Object()); }

    void OnCreate() override { GetRect(); }
};

} // namespace Keepstone
