// A running engine without a window, over the shipped resources, and the player's hands.
#pragma once

#include "Support/TestLog.h"
#include "driver/GameDriver.h"
#include "driver/PatchedFiles.h"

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

/// What the engine of a test is given. A base of its own, as it has to exist first.
struct TestSurroundings
{
    TestLog& log = TestLog::Current();
    PatchedFiles files;
    MemorySettingsStore settingsStore;
};

class EngineTest : public testing::Test, public TestSurroundings, public GameDriver
{
public:
    EngineTest() : GameDriver(files, &settingsStore) {}
};

} // namespace Keepstone
