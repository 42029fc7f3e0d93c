/*
 * Turns the moves, presses and releases of one pointer into calls on the listeners of scene
 * objects. Press looks upwards from the hit object for one receiver of presses and one of drags,
 * and these keep receiving until Release, wherever the pointer goes. MoveTo starts the drag once
 * the threshold is passed, while Hover works apart from all this by comparing two chains of
 * ancestors.
 */
#include "Engine/Widgets/WidgetPointer.h"

#include "Engine/Base/Log.h"
#include "Engine/Scene/SceneObject.h"

#include <utility>

namespace Keepstone
{
namespace
{

template <typename Listener>
Listener* AsListener(Component& component)
{
    return component.IsActiveAndEnabled() ? dynamic_cast<Listener*>(&component) : nullptr;
}

/// The nearest object, from this one upwards, that has such a listener.
template <typename Listener>
SceneObject* FindReceiver(SceneObject* object)
{
    const auto listens = [](const auto& component) { return AsListener<Listener>(*component) != nullptr; };
    while (object != nullptr && std::ranges::none_of(object->Components(), listens))
        object = object->Parent();
    return object;
}

/// The listeners are chosen first: each hears the event even if an earlier one hides or destroys the object.
template <typename Listener>
void Send(const SceneObject* receiver, void (Listener::*callback)(const PointerEvent&), const PointerEvent& event)
{
    if (receiver == nullptr)
        return;
    std::vector<Listener*> listeners;
    for (const auto& component : receiver->Components())
    {
        if (Listener* listener = AsListener<Listener>(*component))
            listeners.push_back(listener);
    }
    for (Listener* listener : listeners)
        RunGuarded([&] { (listener->*callback)(event); });
}

} // namespace

void WidgetPointer::MoveTo(Vec2 position)
{
    if (std::exchange(event.position, position) == position || !dragged)
        return;
    if (!event.dragging && HasLeftThreshold())
        StartDrag();
    if (event.dragging)
        Send(dragged.Get(), &DragListener::DragMoved, event);
}

void WidgetPointer::Hover(SceneObject* hit)
{
    // The swap keeps the last chain for comparison and reuses the memory of both lists.
    std::swap(hovered, hoveredBefore);
    hovered.clear();
    for (SceneObject* object = hit; object != nullptr; object = object->Parent())
        hovered.emplace_back(object);

    const auto sendToThoseNotIn = [this](const auto& objects, const auto& others, auto callback) {
        for (const Handle<SceneObject>& object : objects)
        {
            if (std::ranges::find(others, object) == others.end())
                Send(object.Get(), callback, event);
        }
    };
    // Objects in both chains hear nothing: from one button to its neighbour, the panel around them
    // stays hovered. Leaving is reported before entering.
    sendToThoseNotIn(hoveredBefore, hovered, &HoverListener::PointerLeft);
    sendToThoseNotIn(hovered, hoveredBefore, &HoverListener::PointerEntered);
}

void WidgetPointer::Press(SceneObject* hit)
{
    down = true;
    event.pressPosition = event.position;
    pressed = FindReceiver<PressListener>(hit);
    dragged = FindReceiver<DragListener>(hit);
    Send(pressed.Get(), &PressListener::PointerPressed, event);
}

void WidgetPointer::Release(SceneObject* hit)
{
    // Both handles are emptied before any listener runs, and the click is decided then too, since
    // a listener may change the tree that FindReceiver searches.
    const SceneObject* released = std::exchange(pressed, nullptr).Get();
    const SceneObject* dropped = std::exchange(dragged, nullptr).Get();
    const bool clicks = released == FindReceiver<PressListener>(hit);

    Send(released, &PressListener::PointerReleased, event);
    if (clicks)
        Send(released, &PressListener::PointerClicked, event);
    // The flag is cleared only afterwards, so listeners can still see during the release and click
    // that a drag was under way.
    if (event.dragging)
        Send(dropped, &DragListener::DragEnded, event);
    down = false;
    event.dragging = false;
}

void WidgetPointer::TurnWheel(SceneObject* hit, float notches)
{
    // The notches go into a copy, so later events do not carry them.
    PointerEvent turn = event;
    turn.wheel = notches;
    Send(FindReceiver<WheelListener>(hit), &WheelListener::WheelTurned, turn);
}

bool WidgetPointer::HasLeftThreshold() const
{
    const DragListener* listener = dragged->Get<DragListener>();
    // The distance counts from the press, not the last move, so ten small steps of one pixel in a
    // line also start a drag.
    return (listener != nullptr && !listener->WaitsForDragThreshold()) ||
           Distance(event.position, event.pressPosition) >= DragThreshold;
}

void WidgetPointer::StartDrag()
{
    event.dragging = true;
    Send(dragged.Get(), &DragListener::DragStarted, event);
    // A drag taken by another object, such as a list around a button, ends the press without a
    // click. If one object receives both, its press goes on and Release may still click it.
    if (pressed != dragged)
        Send(std::exchange(pressed, nullptr).Get(), &PressListener::PointerReleased, event);
}

} // namespace Keepstone
