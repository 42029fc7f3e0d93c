// How a component hears of the pointer: it also derives from one or more of these listeners.
// An event goes to the nearest object, from the topmost graphic upwards, that has an enabled listener of its kind.
// All such listeners on that object are called, and any of them may destroy it.
#pragma once

#include "Engine/Input/Input.h"

namespace Keepstone
{

struct PointerEvent
{
    int pointerId = MousePointerId;         ///< A finger's id is 0 or more.
    MouseButton button = MouseButton::Left; ///< Also for every touch.
    Vec2 position{};                        ///< In screen pixels, y up.
    Vec2 pressPosition{};
    float wheel = 0.0f;    ///< In notches, away from the player.
    bool dragging = false; ///< The press has become a drag.

    bool IsTouch() const { return pointerId >= 0; }
    bool IsPrimary() const { return button == MouseButton::Left; }
};

/// Unlike the others, called on the object under the pointer and on all its ancestors.
class HoverListener
{
public:
    virtual ~HoverListener() = default;

    virtual void PointerEntered(const PointerEvent&) {}
    virtual void PointerLeft(const PointerEvent&) {}
};

class PressListener
{
public:
    virtual ~PressListener() = default;

    virtual void PointerPressed(const PointerEvent&) {}

    /// Follows every press, wherever it ends, also when the touch is cancelled or another object takes the drag.
    virtual void PointerReleased(const PointerEvent&) {}

    /// After the release, when that was over the pressed object.
    virtual void PointerClicked(const PointerEvent&) {}
};

class DragListener
{
public:
    virtual ~DragListener() = default;

    virtual void DragStarted(const PointerEvent&) {}
    virtual void DragMoved(const PointerEvent&) {}

    /// After the release and the click.
    virtual void DragEnded(const PointerEvent&) {}

    /// False for a control that must follow the very first pixel.
    virtual bool WaitsForDragThreshold() const { return true; }
};

class WheelListener
{
public:
    virtual ~WheelListener() = default;

    virtual void WheelTurned(const PointerEvent&) = 0;
};

} // namespace Keepstone
