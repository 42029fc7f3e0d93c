// One finger or mouse button on its way over the widgets: what it hovers over, has pressed and is dragging.
// `hit` is always the object of the topmost graphic under it, or none.
#pragma once

#include "Engine/Base/Handle.h"
#include "Engine/Widgets/PointerListeners.h"

namespace Keepstone
{

class SceneObject;

class WidgetPointer
{
public:
    static constexpr float DragThreshold = 10.0f; ///< In pixels.

    WidgetPointer(int pointerId, MouseButton button) : event{.pointerId = pointerId, .button = button} {}

    const PointerEvent& State() const { return event; }
    bool IsDown() const { return down; }

    /// Starts or continues a drag while it is down.
    void MoveTo(Vec2 position);
    void Hover(SceneObject* hit);
    void Press(SceneObject* hit);

    /// With no hit nothing is clicked, which is how a press is cancelled.
    void Release(SceneObject* hit);
    void TurnWheel(SceneObject* hit, float notches);

private:
    bool HasLeftThreshold() const;
    void StartDrag();

    PointerEvent event;
    bool down = false;
    Handle<SceneObject> pressed;
    Handle<SceneObject> dragged;
    std::vector<Handle<SceneObject>> hovered; ///< The hit object and its ancestors.
    std::vector<Handle<SceneObject>> hoveredBefore;
};

} // namespace Keepstone
