/*
 * Resolves a widget's size and place from anchors, pivot, position and size by climbing the parent
 * chain on every call. Size asks the parent's area, which asks the parent's Size in turn, until a
 * canvas, a rect without a parent rect or one whose anchors coincide ends the climb. ToScreen
 * climbs likewise and multiplies one map per level. The setters only rewrite the stored fields, so
 * their order against the parent's changes matters only where they read its area.
 */
#include "Engine/Widgets/WidgetRect.h"

#include "Engine/Resources/Fields.h"
#include "Engine/Widgets/WidgetCanvas.h"
#include "Engine/Widgets/WidgetPlacement.h"

namespace Keepstone
{

WidgetRect& WidgetRect::Create(SceneObject& parent, std::string name)
{
    SceneObject& object = SceneObject::Create(std::move(name), &parent);
    object.SetLayer(Layer::UI);
    return object.Add<WidgetRect>();
}

void WidgetRect::Place(Vec2 newAnchorMin, Vec2 newAnchorMax, Vec2 newPivot, Vec2 position, Vec2 size)
{
    anchorMin = newAnchorMin;
    anchorMax = newAnchorMax;
    pivot = newPivot;
    anchoredPosition = position;
    sizeDelta = size;
}

// The right and top insets point inwards, against the axes, hence their minus signs. In a 200 by
// 100 parent, insets of 10, 20, 5 and 15 give a sizeDelta of (-30, -20) and so a size of 170 by
// 80.
void WidgetRect::Stretch(float left, float right, float bottom, float top)
{
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    SetOffsets({left, bottom}, {-right, -top});
}

// Inverse of OffsetMin and OffsetMax for the current pivot. The size must be set first, as the
// position is derived from it.
void WidgetRect::SetOffsets(Vec2 min, Vec2 max)
{
    sizeDelta = max - min;
    anchoredPosition = min + sizeDelta * pivot;
}

Vec2 WidgetRect::Size() const
{
    if (const WidgetCanvas* canvas = Object().Get<WidgetCanvas>())
        return canvas->Size();
    // Equal anchors leave no box to stretch with, so the parent's size is not computed at all.
    return anchorMin == anchorMax ? sizeDelta : SizeWithin(ParentArea().Size());
}

// Solves SizeWithin for sizeDelta on one axis: with anchors at 0 and 1 in a parent 200 wide, a
// length of 150 stores -50.
void WidgetRect::SetLength(Axis axis, float length)
{
    sizeDelta[axis] = length - ParentArea().Size()[axis] * (anchorMax - anchorMin)[axis];
}

Vec2 WidgetRect::LocalPosition() const
{
    return AnchorPointIn(ParentArea()) + anchoredPosition;
}

void WidgetRect::SetLocalPosition(Vec2 position)
{
    anchoredPosition = position - AnchorPointIn(ParentArea());
}

Affine WidgetRect::ToParent(const Rect& parent) const
{
    const Vec3& angles = Object().LocalAngles();
    Affine map = angles == Vec3{} ? Affine{} : Affine::FromAngles(angles);
    // Scaling the axes after the rotation stretches the widget along its own sides, not along the
    // parent's.
    map.xAxis *= Object().LocalScale().x;
    map.yAxis *= Object().LocalScale().y;
    map.origin = Vec3(AnchorPointIn(parent) + anchoredPosition, 0.0f);
    return map;
}

Affine WidgetRect::ToScreen() const
{
    if (const WidgetCanvas* canvas = Object().Get<WidgetCanvas>())
    {
        const float scale = canvas->ScaleFactor();
        // Moves the lower left corner to pixel (0, 0): a canvas of 800 by 600 with a centred pivot
        // and a scale of 2 gets the origin (800, 600).
        return {.xAxis{scale, 0.0f, 0.0f}, .yAxis{0.0f, scale, 0.0f}, .origin{-LocalRect().Min() * scale, 0.0f}};
    }
    const WidgetRect* parent = ParentRect();
    return parent != nullptr ? parent->ToScreen() * ToParent(parent->LocalRect()) : ToParent({});
}

std::optional<Vec2> WidgetRect::ScreenToLocal(Vec2 screenPoint) const
{
    return PointBefore(ToScreen(), screenPoint);
}

WidgetRect* WidgetRect::ParentRect() const
{
    const SceneObject* parent = Object().Parent();
    return parent != nullptr ? parent->Get<WidgetRect>() : nullptr;
}

WidgetCanvas* WidgetRect::Canvas() const
{
    return Object().GetInParents<WidgetCanvas>();
}

Rect WidgetRect::ParentArea() const
{
    const WidgetRect* parent = ParentRect();
    return parent != nullptr ? parent->LocalRect() : Rect{};
}

void WidgetRect::Describe(Fields& fields)
{
    // Shorthands go first, so that the named members read below have the last word.
    if (const JsonValue* json = fields.Source())
        ReadShorthands(*json);
    fields("anchorMin", anchorMin);
    fields("anchorMax", anchorMax);
    fields("pivot", pivot);
    fields("position", anchoredPosition);
    fields("size", sizeDelta);
}

void WidgetRect::ReadShorthands(const JsonValue& json)
{
    std::array<float, 4> numbers{};
    const auto read = [&](std::string_view name, size_t count) {
        const std::optional<JsonValue> member = json.Member(name);
        if (member)
            member->AsFloats(std::span(numbers).first(count), count);
        return member.has_value();
    };
    // A pin keeps the position and size already stored; an area replaces them, and a stretch keeps
    // only the pivot. With several shorthands the later block wins.
    if (read("pin", 2))
        Pin({numbers[0], numbers[1]}, anchoredPosition, sizeDelta);
    if (read("area", 4))
        PlaceFromTopLeft({numbers[0], numbers[1], numbers[2], numbers[3]});
    if (read("stretch", 4))
        Stretch(numbers[0], numbers[1], numbers[2], numbers[3]);
}

} // namespace Keepstone
