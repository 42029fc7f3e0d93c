// A running engine without a window, over the shipped resources, and the player's hands.
#pragma once

#include "Engine/Base/HeadlessPlatform.h"
#include "Engine/Runtime.h"
#include "Support/TestFiles.h"
#include "Support/TestLog.h"

#include <gtest/gtest.h>

namespace Keepstone
{

class MemorySettingsStore final : public SettingsStore
{
public:
    std::string Read() override { return text; }
    bool Write(std::string_view newText) override
    {
        text = newText;
        return true;
    }

    std::string text;
};

class EngineTest : public testing::Test, private Display
{
public:
    static constexpr float FrameTime = 1.0f / 60.0f;

    void Step(int frames = 1, float frameTime = FrameTime);
    void StepSeconds(float realSeconds, float frameTime = FrameTime);

    /// Steps one frame with its drawing, which stays valid until the next.
    const DrawList& StepAndDraw();

    // Each of these takes the frames that the gesture needs. Points are screen pixels from the bottom left.
    void MoveMouse(Vec2 point);
    void Click(Vec2 point);
    void DragMouse(Vec2 from, Vec2 to);
    void Tap(Vec2 point);
    void DragFinger(Vec2 from, Vec2 to);
    void PressKey(Key key);

    TestLog& log = TestLog::Current();
    TestFiles files;
    HeadlessPlatform platform;
    MemorySettingsStore settingsStore;
    Runtime runtime{files, &settingsStore};

private:
    void Present(const DrawList& frame) override { drawnFrame = &frame; }

    const DrawList* drawnFrame = nullptr;
};

} // namespace Keepstone
