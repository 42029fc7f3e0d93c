/*
 * Scrolls content vertically inside a viewport by drag, wheel or glide. The content's position is
 * the only record of the offset: 0 shows its top, Range its bottom, and every change goes through
 * SetOffset, which clamps it. OnLateFrame measures the speed while a drag lasts and lets the
 * content glide on with it afterwards.
 */
#include "Engine/Widgets/ScrollView.h"

#include "Engine/Base/Clock.h"
#include "Engine/Resources/Fields.h"

namespace Keepstone
{
namespace
{

constexpr float SpeedKeptPerSecond = 0.1f;
constexpr float SlowestGlide = 4.0f;

/// How quickly the glide's speed follows the finger's, per second. Smoothing hides the jitter of single frames.
constexpr float SpeedTracking = 15.0f;

} // namespace

float ScrollView::Offset() const
{
    return content ? content->LocalPosition().y + content->LocalRect().YMax() - Viewport().LocalRect().YMax() : 0.0f;
}

void ScrollView::SetOffset(float offset)
{
    // Moves by the difference to the current offset, so the result does not depend on where the
    // content is anchored.
    if (content)
        content->anchoredPosition.y += Clamp(offset, 0.0f, Range()) - Offset();
}

float ScrollView::Range() const
{
    return content ? std::max(content->Height() - Viewport().Height(), 0.0f) : 0.0f;
}

void ScrollView::ScrollToTop()
{
    SetOffset(0.0f);
    velocity = 0.0f;
}

void ScrollView::OnDisable()
{
    drag.reset();
    velocity = 0.0f;
}

void ScrollView::OnLateFrame()
{
    const float seconds = Clock::Get().UnscaledDeltaTime();
    const float offset = Offset();
    // A move of 6 units in 0.02 seconds is a speed of 300; starting from 0, the velocity takes 0.3
    // of that and becomes 90. A frame of no length would divide by zero.
    if (drag && inertia && seconds > 0.0f)
        velocity = Lerp(velocity, (offset - previousOffset) / seconds, seconds * SpeedTracking);
    else if (std::abs(velocity) < SlowestGlide || offset <= 0.0f || offset >= Range())
        velocity = 0.0f;
    else
        velocity *= std::pow(SpeedKeptPerSecond, seconds);

    // Also brings back content that has shrunk.
    SetOffset(drag ? offset : offset + velocity * seconds);
    // Read back after clamping, so the next speed is measured from where the content really is.
    previousOffset = Offset();
}

void ScrollView::DragStarted(const PointerEvent& event)
{
    const std::optional<Vec2> point = Viewport().ScreenToLocal(event.position);
    if (!event.IsPrimary() || !point)
        return;
    // The grip is the offset minus the pointer's height in the viewport, which stays still while
    // the content moves. Adding a later height gives the new offset: 10 units up scroll 10
    // further.
    drag = {event.pointerId, Offset() - point->y};
    velocity = 0.0f;
}

void ScrollView::DragMoved(const PointerEvent& event)
{
    if (const std::optional<Vec2> point = Viewport().ScreenToLocal(event.position); point && IsDraggedBy(event))
        SetOffset(drag->grip + point->y);
}

void ScrollView::DragEnded(const PointerEvent& event)
{
    if (IsDraggedBy(event))
        drag.reset();
}

void ScrollView::WheelTurned(const PointerEvent& event)
{
    SetOffset(Offset() - event.wheel * sensitivity);
    velocity = 0.0f;
}

bool ScrollView::IsDraggedBy(const PointerEvent& event) const
{
    // Another finger or button neither moves nor ends the drag.
    return drag && drag->pointerId == event.pointerId && event.IsPrimary();
}

void ScrollView::Describe(Fields& fields)
{
    fields("content", content);
    fields("viewport", viewport);
    fields("sensitivity", sensitivity);
    fields("inertia", inertia);
}

} // namespace Keepstone
