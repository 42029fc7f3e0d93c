/*
 * Each frame, finds the graphic under every touch and under the mouse and passes moves, hovers,
 * presses and releases to a WidgetPointer for each finger or mouse button. Fingers get a pointer
 * when first seen and lose it when their touch is over, while the three mouse pointers last. A
 * primary press also decides the selected control, which the confirm keys then submit.
 */
#include "Engine/Widgets/WidgetEventSystem.h"

#include "Engine/Widgets/WidgetControl.h"
#include "Engine/Widgets/WidgetGraphic.h"
#include "Engine/Widgets/WidgetRayCast.h"

namespace Keepstone
{
namespace
{

SceneObject* ObjectAt(Vec2 screenPoint)
{
    const WidgetGraphic* graphic = WidgetAt(screenPoint);
    return graphic != nullptr ? &graphic->Object() : nullptr;
}

} // namespace

WidgetEventSystem* WidgetEventSystem::Current()
{
    return AllEnabled().empty() ? nullptr : AllEnabled().front();
}

bool WidgetEventSystem::IsOverWidget(Vec2 screenPoint)
{
    return Current() != nullptr && WidgetAt(screenPoint) != nullptr;
}

WidgetControl* WidgetEventSystem::Selected() const
{
    return selected.Get();
}

void WidgetEventSystem::Select(WidgetControl* control)
{
    // A control without navigation clears the selection instead of leaving the old one.
    selected = control != nullptr && control->navigation ? control : nullptr;
}

void WidgetEventSystem::Dispatch()
{
    FollowTouches();
    FollowMouse();

    const Input& input = Input::Get();
    // Read after the pointers, so the keys act on a control selected in this same frame.
    if (selected && (input.WasPressed(Key::Enter) || input.WasPressed(Key::Space)))
        selected->Submit();
}

void WidgetEventSystem::FollowTouches()
{
    const Input& input = Input::Get();
    for (const Touch& touch : input.Touches())
    {
        auto finger = std::ranges::find(fingers, touch.fingerId, [](const auto& f) { return f.State().pointerId; });
        if (finger == fingers.end())
            finger = fingers.emplace(fingers.end(), touch.fingerId, MouseButton::Left);

        finger->MoveTo(touch.position);
        // A cancelled touch hits nothing, so its release below lands on no object.
        SceneObject* hit = touch.phase == TouchPhase::Canceled ? nullptr : ObjectAt(touch.position);
        finger->Hover(hit);
        if (touch.phase == TouchPhase::Began)
            Press(*finger, hit);
        if (touch.IsOver())
        {
            finger->Release(hit);
            // The hover must end before the pointer is erased, as nothing would end it afterwards.
            finger->Hover(nullptr);
            fingers.erase(finger);
        }
    }
}

void WidgetEventSystem::FollowMouse()
{
    const Input& input = Input::Get();
    const bool present = input.IsMouseInside() && !input.IsMouseFromTouch();
    WidgetPointer& primary = mouse.front();
    // While the mouse is away the pointers stay at their last position and hit nothing.
    const Vec2 position = present ? input.MousePosition() : primary.State().position;
    SceneObject* hit = present ? ObjectAt(position) : nullptr;

    for (WidgetPointer& pointer : mouse)
        pointer.MoveTo(position);
    // Only the left button's pointer hovers and turns the wheel, so one mouse does not report
    // these three times.
    primary.Hover(hit);
    for (WidgetPointer& pointer : mouse)
        FollowButton(pointer, hit);
    if (input.Wheel() != 0.0f)
        primary.TurnWheel(hit, input.Wheel());
}

/// A frame may hold both edges of a button, in either order.
void WidgetEventSystem::FollowButton(WidgetPointer& pointer, SceneObject* hit)
{
    const Input& input = Input::Get();
    const MouseButton button = pointer.State().button;
    if (input.WasPressed(button) && !input.IsMouseFromTouch())
    {
        // Still down at a new press means that the release came earlier in this frame; it is sent
        // first, so the two presses stay apart.
        if (pointer.IsDown())
            pointer.Release(hit);
        Press(pointer, hit);
    }
    // A button pressed and let go within one frame is released right after its press.
    if (pointer.IsDown() && !input.IsHeld(button))
        pointer.Release(hit);
}

void WidgetEventSystem::Press(WidgetPointer& pointer, SceneObject* hit)
{
    if (pointer.State().IsPrimary())
    {
        // The hit may be a label or image inside a control, so the search goes up through the
        // parents. A primary press on nothing, or on a locked control, clears the selection.
        WidgetControl* control = hit != nullptr ? hit->GetInParents<WidgetControl>() : nullptr;
        Select(control != nullptr && control->IsUsable() ? control : nullptr);
    }
    pointer.Press(hit);
}

} // namespace Keepstone
