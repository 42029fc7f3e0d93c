/*
 * Turns queued device events into one steady picture per frame. BeginFrame first drops the last
 * frame's edges, movement and finished touches, then applies events in order until an Apply
 * overload refuses one. A lone first touch can also drive the left button and the mouse position
 * while it lasts.
 */
#include "Engine/Input/Input.h"

#include "Engine/Base/Platform.h"

namespace Keepstone
{
namespace
{

constexpr float AxisPerPixel = 0.1f;

} // namespace

Vec2 Input::MousePosition() const
{
    if (const Touch* touch = FindTouch(mouseFinger))
        return touch->position;
    return mouseInside ? mousePosition : Vec2(Platform::Get().ScreenSize()) * 0.5f;
}

const Touch* Input::FindTouch(int fingerId) const
{
    const auto touch = std::ranges::find(touches, fingerId, &Touch::fingerId);
    return touch != touches.end() ? &*touch : nullptr;
}

void Input::BeginFrame()
{
    for (Switch& button : buttons)
        button = {.held = button.held};
    for (Switch& key : keys)
        key = {.held = key.held};
    mouseAxes = {};
    wheel = 0.0f;
    AgeTouches();

    // A refused event stays in front and holds back those behind it. Press, release, press of one
    // key therefore takes two frames.
    while (!queue.empty() && std::visit([this](const auto& event) { return Apply(event); }, queue.front()))
        queue.pop_front();
}

void Input::Switch::Set(bool down)
{
    // Edges add up within a frame: down then up leaves both set with held false, and a repeated
    // down sets none.
    pressed = pressed || (down && !held);
    released = released || (!down && held);
    held = down;
}

bool Input::Apply(const MouseMove& move)
{
    if (HasButtonEdge()) // A click belongs to the place where it happened.
        return false;
    if (mouseInside)
        mouseAxes += (move.position - mousePosition) * AxisPerPixel;
    mousePosition = move.position;
    mouseInside = true;
    return true;
}

bool Input::Apply(const MouseLeave&)
{
    if (HasButtonEdge())
        return false;
    mouseInside = false;
    return true;
}

bool Input::Apply(const ButtonChange& change)
{
    Switch& button = buttons[static_cast<size_t>(change.button)];
    if (change.down && button.released)
        return false;
    if (change.button != MouseButton::Left || !IsMouseFromTouch())
        button.Set(change.down);
    return true;
}

bool Input::Apply(const WheelTurn& turn)
{
    wheel += turn.notches;
    return true;
}

bool Input::Apply(const KeyChange& change)
{
    Switch& key = keys[static_cast<size_t>(change.key)];
    if (change.down && key.released)
        return false;
    key.Set(change.down);
    return true;
}

bool Input::Apply(const Touch& change)
{
    Switch& leftButton = buttons[static_cast<size_t>(MouseButton::Left)];
    const auto touch = std::ranges::find(touches, change.fingerId, &Touch::fingerId);
    if (touch == touches.end())
    {
        if (change.phase != TouchPhase::Began)
            return true;
        // A finger that lands beside another, or while the left button is held or just released,
        // does not become the mouse later in that touch.
        if (touches.empty() && !leftButton.held && !leftButton.released)
        {
            mouseFinger = change.fingerId;
            leftButton.Set(true);
        }
        touches.push_back(change);
        return true;
    }

    // A tap posted whole shows Began in one frame and Ended in the next. A reused finger number
    // waits until the old touch is erased.
    if (touch->phase == TouchPhase::Began || touch->IsOver())
        return false;
    touch->position = change.position;
    touch->phase = change.IsOver() ? change.phase : TouchPhase::Moved;
    if (change.IsOver() && change.fingerId == mouseFinger)
        leftButton.Set(false);
    return true;
}

void Input::AgeTouches()
{
    std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : touches)
        touch.phase = TouchPhase::Stationary;
    // The finger keeps the mouse role through the frame of its release, so the release still has
    // its position.
    if (FindTouch(mouseFinger) == nullptr)
        mouseFinger = MousePointerId;
}

bool Input::HasButtonEdge() const
{
    return std::ranges::any_of(buttons, [](const Switch& button) { return button.pressed || button.released; });
}

} // namespace Keepstone
