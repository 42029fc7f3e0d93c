// The mouse, keys and touches as the current frame sees them. Positions are screen pixels from the bottom left.
// The platform, or a test, posts events at any time; they take effect when the next frame begins.
#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Base/Service.h"

#include <array>
#include <deque>
#include <span>
#include <variant>
#include <vector>

namespace Keepstone
{

enum class MouseButton
{
    Left,
    Right,
    Middle,
};

enum class Key
{
    Escape, ///< Also the phone's back key.
    Enter,
    Space,
};

enum class TouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled,
};

/// Fingers are numbered from 0.
constexpr int MousePointerId = -1;

struct Touch
{
    int fingerId = 0;
    Vec2 position{};
    TouchPhase phase = TouchPhase::Stationary;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

class Input : public Service<Input>
{
public:
    /// The window's centre until the mouse first moves and while it is outside. The first touch stands in for it.
    Vec2 MousePosition() const;
    bool IsMouseInside() const { return mouseInside; }

    /// True while the position and the left button are those of the first touch.
    bool IsMouseFromTouch() const { return mouseFinger != MousePointerId; }

    /// This frame's mouse movement, at 0.1 a pixel.
    Vec2 MouseAxes() const { return mouseAxes; }

    /// This frame's notches; positive is away from the player.
    float Wheel() const { return wheel; }

    /// Press and release are edges of this frame, and may both be true.
    bool IsHeld(MouseButton button) const { return buttons[static_cast<size_t>(button)].held; }
    bool WasPressed(MouseButton button) const { return buttons[static_cast<size_t>(button)].pressed; }
    bool WasReleased(MouseButton button) const { return buttons[static_cast<size_t>(button)].released; }
    bool WasPressed(Key key) const { return keys[static_cast<size_t>(key)].pressed; }

    /// Oldest first. A touch begins and ends in different frames, however quick it was.
    std::span<const Touch> Touches() const { return touches; }
    int TouchCount() const { return static_cast<int>(touches.size()); }
    const Touch* FindTouch(int fingerId) const;

    void PostMouseMove(Vec2 position) { queue.emplace_back(MouseMove{position}); }
    void PostMouseLeave() { queue.emplace_back(MouseLeave{}); }
    void PostMouseButton(MouseButton button, bool down) { queue.emplace_back(ButtonChange{button, down}); }
    void PostWheel(float notches) { queue.emplace_back(WheelTurn{notches}); }
    void PostKey(Key key, bool down) { queue.emplace_back(KeyChange{key, down}); }
    void PostTouch(int fingerId, TouchPhase phase, Vec2 position)
    {
        queue.emplace_back(Touch{fingerId, position, phase});
    }

    /// Applies the posted events, up to the first that would hide an earlier one from this frame.
    void BeginFrame();

private:
    struct Switch
    {
        void Set(bool down);

        bool held = false;
        bool pressed = false;
        bool released = false;
    };

    struct MouseMove
    {
        Vec2 position;
    };
    struct MouseLeave
    {
    };
    struct ButtonChange
    {
        MouseButton button;
        bool down;
    };
    struct WheelTurn
    {
        float notches;
    };
    struct KeyChange
    {
        Key key;
        bool down;
    };

    // Each is false when its event has to wait for the next frame.
    bool Apply(const MouseMove& move);
    bool Apply(const MouseLeave& leave);
    bool Apply(const ButtonChange& change);
    bool Apply(const WheelTurn& turn);
    bool Apply(const KeyChange& change);
    bool Apply(const Touch& change);

    void AgeTouches();
    bool HasButtonEdge() const;

    std::deque<std::variant<MouseMove, MouseLeave, ButtonChange, WheelTurn, KeyChange, Touch>> queue;
    std::array<Switch, 3> buttons;
    std::array<Switch, 3> keys;
    std::vector<Touch> touches;
    Vec2 mousePosition{};
    Vec2 mouseAxes{};
    float wheel = 0.0f;
    bool mouseInside = false;
    int mouseFinger = MousePointerId;
};

} // namespace Keepstone
