/*
 * Derives one state from the lock, the pointer and the selection, and shows it on the target
 * graphic. Pointer events merely set flags; OnLateFrame reads them through State and then fades a
 * tint or swaps a sprite. Nothing is stored about being locked, so a change to a group above shows
 * at the next late frame.
 */
#include "Engine/Widgets/WidgetControl.h"

#include "Engine/Base/Clock.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Widgets/ImageWidget.h"
#include "Engine/Widgets/WidgetEventSystem.h"
#include "Engine/Widgets/WidgetGroup.h"

namespace Keepstone
{
namespace
{

void SwapSprite(const WidgetGraphic& target, const Asset<Sprite>& sprite)
{
    // A target that is no ImageWidget is left alone.
    if (ImageWidget* image = target.Object().Get<ImageWidget>())
        image->SetOverrideSprite(sprite);
}

} // namespace

bool WidgetControl::IsUsable() const
{
    if (!interactable || !IsActiveAndEnabled())
        return false;
    // The walk starts at the control's own object, and one enabled, locked group on the way up is
    // enough to lock it.
    for (const SceneObject* object = &Object(); object != nullptr; object = object->Parent())
    {
        const WidgetGroup* group = object->Get<WidgetGroup>();
        if (group != nullptr && group->IsEnabled() && !group->interactable)
            return false;
    }
    return true;
}

ControlState WidgetControl::State() const
{
    // The order of these tests is the priority: a locked control never looks pressed, and a
    // pressed one stays so after the pointer has left it.
    if (!IsUsable())
        return ControlState::Disabled;
    if (pressed)
        return ControlState::Pressed;
    if (hovered)
        return ControlState::Highlighted;
    const WidgetEventSystem* events = WidgetEventSystem::Current();
    return events != nullptr && events->Selected() == this ? ControlState::Selected : ControlState::Normal;
}

WidgetGraphic* WidgetControl::TargetGraphic() const
{
    return targetGraphic ? targetGraphic.Get() : Object().Get<WidgetGraphic>();
}

void WidgetControl::OnDisable()
{
    hovered = false;
    pressed = false;
    // With no shown state, ShowTint skips the fade when the control next appears.
    shownState.reset();
    WidgetGraphic* target = TargetGraphic();
    // With no transition the tint is not the control's to reset.
    if (target != nullptr && transition != ControlTransition::None)
        target->tint = Color::White();
    if (target != nullptr && transition == ControlTransition::SpriteSwap)
        SwapSprite(*target, nullptr);
}

void WidgetControl::OnLateFrame()
{
    WidgetGraphic* target = transition != ControlTransition::None ? TargetGraphic() : nullptr;
    if (target == nullptr)
        return;
    const ControlState state = State();
    if (transition == ControlTransition::ColorTint)
    {
        ShowTint(*target, state);
        return;
    }

    // A locked control must look locked, even with no sprite for it.
    SwapSprite(*target, sprites[state]);
    // White also takes away the disabled tint once the control is usable again.
    target->tint = state == ControlState::Disabled && !sprites.disabled ? tints.disabled : Color::White();
}

/// A control that has just appeared takes its tint at once.
void WidgetControl::ShowTint(WidgetGraphic& target, ControlState state)
{
    if (shownState != state)
    {
        // The fade starts from the tint on show, so a state that changes halfway through a fade
        // causes no jump.
        fadeStart = target.tint;
        fadeElapsed = shownState ? 0.0f : fadeSeconds;
        shownState = state;
    }
    fadeElapsed = std::min(fadeElapsed + Clock::Get().UnscaledDeltaTime(), fadeSeconds);
    // With fadeSeconds 0.1 and 0.05 elapsed the tint is halfway. With fadeSeconds 0 the test fails
    // and the target tint is taken at once, without dividing by zero.
    target.tint = fadeElapsed < fadeSeconds ? Lerp(fadeStart, tints[state], fadeElapsed / fadeSeconds) : tints[state];
}

void WidgetControl::PointerEntered(const PointerEvent&)
{
    hovered = true;
}

void WidgetControl::PointerLeft(const PointerEvent&)
{
    hovered = false;
}

void WidgetControl::PointerPressed(const PointerEvent& event)
{
    if (event.IsPrimary())
        pressed = true;
}

void WidgetControl::PointerReleased(const PointerEvent& event)
{
    if (event.IsPrimary())
        pressed = false;
}

void WidgetControl::PointerClicked(const PointerEvent& event)
{
    // Usability is not tested here, so an override of Submit must do it, as ToggleWidget does.
    if (event.IsPrimary())
        Submit();
}

void WidgetControl::Describe(Fields& fields)
{
    fields("interactable", interactable);
    fields("navigation", navigation);
    fields("targetGraphic", targetGraphic);
    fields("transition", transition);
    fields("tints", tints);
    fields("sprites", sprites);
}

} // namespace Keepstone
