// Turns the mouse, touches and the confirm keys into widget events, before any other component takes its frame step.
// A scene without one shows its widgets, but they hear nothing.
#pragma once

#include "Engine/Scene/RosterComponent.h"
#include "Engine/Widgets/WidgetPointer.h"

#include <array>

namespace Keepstone
{

class WidgetControl;

class WidgetEventSystem final : public RosterComponent<WidgetEventSystem>
{
public:
    /// The one that is enabled, or none.
    static WidgetEventSystem* Current();

    /// Whether there is an event system, and a widget at the point.
    static bool IsOverWidget(Vec2 screenPoint);

    /// The control that Enter and Space press.
    WidgetControl* Selected() const;
    void Select(WidgetControl* control);

    /// Sends this frame's events. The frame calls it on the current system.
    void Dispatch();

private:
    void FollowTouches();
    void FollowMouse();
    void FollowButton(WidgetPointer& pointer, SceneObject* hit);
    void Press(WidgetPointer& pointer, SceneObject* hit);

    std::array<WidgetPointer, 3> mouse{WidgetPointer(MousePointerId, MouseButton::Left),
                                       WidgetPointer(MousePointerId, MouseButton::Right),
                                       WidgetPointer(MousePointerId, MouseButton::Middle)};
    std::vector<WidgetPointer> fingers;
    Handle<WidgetControl> selected;
};

} // namespace Keepstone
