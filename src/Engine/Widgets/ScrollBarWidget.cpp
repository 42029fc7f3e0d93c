/*
 * Links a handle on a track to a scroll view in both directions. Each late frame turns the view's
 * offset into the handle's anchors, while presses and drags turn the pointer's place on the track
 * into an offset. The view holds the scroll position; the bar keeps just the grab offset.
 */
#include "Engine/Widgets/ScrollBarWidget.h"

#include "Engine/Widgets/ScrollView.h"

namespace Keepstone
{

void ScrollBarWidget::OnLateFrame()
{
    WidgetControl::OnLateFrame();
    if (!view || !handle)
        return;
    const float shown = view->Viewport().Height();
    const float whole = shown + view->Range();
    handle->anchorMax.y = 1.0f - InverseLerp(0.0f, whole, view->Offset());
    // With 100 units in sight, a range of 300 and an offset of 100, the handle spans 0.5 to 0.75
    // of the track.
    handle->anchorMin.y = 1.0f - InverseLerp(0.0f, whole, view->Offset() + shown);
}

void ScrollBarWidget::PointerPressed(const PointerEvent& event)
{
    WidgetControl::PointerPressed(event);
    if (!event.IsPrimary() || !handle)
        return;
    const Rect grip = handle->ScreenRect();
    // A press beside the handle gives 0, so DragMoved brings the handle's middle to the pointer.
    grabOffset = grip.Contains(event.position) ? event.position.y - grip.Center().y : 0.0f;
    DragMoved(event);
}

void ScrollBarWidget::DragMoved(const PointerEvent& event)
{
    if (!event.IsPrimary() || !IsUsable() || !view || !handle || handle->ParentRect() == nullptr)
        return;
    const Rect track = handle->ParentRect()->ScreenRect();
    const float halfHandle = handle->ScreenRect().height * 0.5f;
    const float fraction = InverseLerp(track.YMax() - halfHandle, track.y + halfHandle, event.position.y - grabOffset);
    view->SetOffset(view->Range() * fraction);
}

void ScrollBarWidget::Describe(Fields& fields)
{
    WidgetControl::Describe(fields);
    fields("view", view);
    fields("handle", handle);
}

} // namespace Keepstone
