// An engine without a window that is stepped by hand, with the player's gestures: the base of tests and screenshots.
#pragma once

#include "Engine/Base/HeadlessPlatform.h"
#include "Engine/Runtime.h"

namespace Keepstone
{

class GameDriver : private Display
{
public:
    static constexpr float FrameTime = 1.0f / 60.0f;

    explicit GameDriver(const ResourceFiles& resourceFiles, SettingsStore* store = nullptr)
        : runtime(resourceFiles, store)
    {
    }

    void Step(int frames = 1, float frameTime = FrameTime);
    void StepSeconds(float realSeconds, float frameTime = FrameTime);

    /// Steps one frame with its drawing. What that refers to may be gone if the frame destroyed it.
    const DrawList& StepAndDraw();

    // Each of these takes the frames that the gesture needs. Points are screen pixels from the bottom left.
    void MoveMouse(Vec2 point);
    void Click(Vec2 point);
    void DragMouse(Vec2 from, Vec2 to);
    void Tap(Vec2 point);
    void DragFinger(Vec2 from, Vec2 to);
    void PressKey(Key key);

    HeadlessPlatform platform;
    Runtime runtime;

private:
    void Present(const DrawList& frame) override { drawnFrame = &frame; }

    const DrawList* drawnFrame = nullptr;
};

} // namespace Keepstone
