/*
 * Plays the game from code by posting input and then stepping the runtime, so that the game
 * handles it as frames pass. The gestures differ in how many events share a frame.
 */
#include "driver/GameDriver.h"

namespace Keepstone
{
namespace
{

constexpr int DragSteps = 6;

Vec2 DragPoint(Vec2 from, Vec2 to, int step)
{
    // The cast avoids integer division: step 3 of 6 is halfway.
    return Lerp(from, to, static_cast<float>(step) / DragSteps);
}

} // namespace

void GameDriver::Step(int frames, float frameTime)
{
    for (int frame = 0; frame < frames; ++frame)
        runtime.Step(frameTime);
}

void GameDriver::StepSeconds(float realSeconds, float frameTime)
{
    // Rounded to whole frames: one second at 1/60 is 60 steps.
    Step(RoundToInt(realSeconds / frameTime), frameTime);
}

const DrawList& GameDriver::StepAndDraw()
{
    runtime.Step(FrameTime, this);
    return *drawnFrame;
}

void GameDriver::MoveMouse(Vec2 point)
{
    Input::Get().PostMouseMove(point);
    Step();
}

void GameDriver::Click(Vec2 point)
{
    MoveMouse(point);
    // Press and release get a frame each, so the button is seen held.
    for (const bool down : {true, false})
    {
        Input::Get().PostMouseButton(MouseButton::Left, down);
        Step();
    }
}

void GameDriver::DragMouse(Vec2 from, Vec2 to)
{
    MoveMouse(from);
    Input::Get().PostMouseButton(MouseButton::Left, true);
    // Stepping before each move lets the press register at `from`. The step after the loop handles
    // the last move before the release.
    for (int step = 0; step <= DragSteps; ++step)
    {
        Step();
        Input::Get().PostMouseMove(DragPoint(from, to, step));
    }
    Step();
    Input::Get().PostMouseButton(MouseButton::Left, false);
    Step();
}

void GameDriver::Tap(Vec2 point)
{
    // Both events arrive in the same frame, unlike those of a click.
    Input::Get().PostTouch(0, TouchPhase::Began, point);
    Input::Get().PostTouch(0, TouchPhase::Ended, point);
    Step(3);
}

void GameDriver::DragFinger(Vec2 from, Vec2 to)
{
    // Seven points, both ends included, with a frame for each.
    for (int step = 0; step <= DragSteps; ++step)
    {
        Input::Get().PostTouch(0, step == 0 ? TouchPhase::Began : TouchPhase::Moved, DragPoint(from, to, step));
        Step();
    }
    Input::Get().PostTouch(0, TouchPhase::Ended, to);
    Step(2);
}

void GameDriver::PressKey(Key key)
{
    Input::Get().PostKey(key, true);
    Input::Get().PostKey(key, false);
    Step();
}

} // namespace Keepstone
