/*
 * Maps a pointer's horizontal place on the track to a value, and the value back to the anchors of
 * handle and fill. A press notes its grip on the handle or jumps to the pressed point, and drags
 * reuse that grip. Both end in SetValue, which clamps before it compares.
 */
#include "Engine/Widgets/SliderWidget.h"

namespace Keepstone
{

void SliderWidget::SetValue(float newValue)
{
    const float before = value;
    SetValueSilently(newValue);
    if (value != before)
        Changed.Raise(value);
}

void SliderWidget::SetValueSilently(float newValue)
{
    value = Clamp(newValue, minimum, maximum);
    ShowValue();
}

void SliderWidget::OnLateFrame()
{
    WidgetControl::OnLateFrame();
    // Minimum, maximum and the two handles are public fields, so a direct change to them is picked
    // up here.
    ShowValue();
}

void SliderWidget::PointerPressed(const PointerEvent& event)
{
    WidgetControl::PointerPressed(event);
    if (!event.IsPrimary())
        return;
    const bool onHandle = handle && handle->ScreenRect().Contains(event.position);
    grabOffset = onHandle ? event.position.x - handle->ToScreen().origin.x : 0.0f;
    // DragMoved tests IsUsable, so a locked slider does not jump.
    if (!onHandle)
        DragMoved(event);
}

void SliderWidget::DragMoved(const PointerEvent& event)
{
    if (!event.IsPrimary() || !IsUsable())
        return;
    const Rect track = Track().ScreenRect();
    // With a track from 100 to 300, a grip of 4 and the pointer at 154, the fraction is 0.25; a
    // range of 0 to 10 gives 2.5.
    SetValue(Lerp(minimum, maximum, InverseLerp(track.x, track.XMax(), event.position.x - grabOffset)));
}

void SliderWidget::ShowValue()
{
    const float fraction = InverseLerp(minimum, maximum, value);
    if (handle)
    {
        handle->anchorMin.x = fraction;
        handle->anchorMax.x = fraction;
    }
    if (fill)
    {
        fill->anchorMin.x = 0.0f;
        fill->anchorMax.x = fraction;
    }
}

const WidgetRect& SliderWidget::Track() const
{
    const WidgetRect* moving = handle ? handle.Get() : fill.Get();
    const WidgetRect* track = moving != nullptr ? moving->ParentRect() : nullptr;
    return track != nullptr ? *track : GetRect();
}

void SliderWidget::Describe(Fields& fields)
{
    WidgetControl::Describe(fields);
    fields("minimum", minimum);
    fields("maximum", maximum);
    fields("value", value);
    fields("handle", handle);
    fields("fill", fill);
}

} // namespace Keepstone
