/// The game without a window, for a fuzz target. One lives for the whole process: a target replaces one resource file
/// with its input, and asks the game to read it. Nothing is logged, since a fuzzer feeds mostly faulty files.
#pragma once

#include "Engine/Base/Log.h"
#include "driver/GameDriver.h"
#include "driver/PatchedFiles.h"

#include <cstdint>
#include <span>
#include <string>

namespace Keepstone
{

class FuzzGame
{
public:
    static FuzzGame& Get();

    /// Replaces the file, whose name has its extension, and makes every asset read its file afresh.
    void Put(const std::string& name, std::span<const uint8_t> bytes);

    /// Plays the battle from its start, with the expert strategy at the highest speed and its invariants checked every
    /// frame. A broken invariant throws, which ends the fuzzer with the input that broke it.
    void PlayBattle(int frames);

    GameDriver& Driver() { return driver; }

private:
    FuzzGame();

    struct QuietLog final : LogSink
    {
        void Write(LogLevel /*level*/, std::string_view /*line*/) override {}
    };

    QuietLog log;
    PatchedFiles files;
    GameDriver driver{files};
    bool battleStarted = false;
};

/// The input as text.
inline std::string_view AsText(std::span<const uint8_t> bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace Keepstone
