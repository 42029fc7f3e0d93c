/*
 * Turns the command line into a folder of PNG files: main parses the options, then TakeShots plays
 * the scenarios that have entered themselves in the shared table. One offscreen window and its
 * display serve the whole run, while the patched files and the studio are built anew for each
 * scenario. A studio's shot comes back here through a callback, which steps the runtime one frame,
 * reads the pixels and writes them out.
 */
#include "App/LaunchOptions.h"
#include "Engine/Base/Log.h"
#include "Platform/GlesDisplay.h"
#include "Platform/Window.h"
#include "shots/Studio.h"

#include <cstdlib>
#include <filesystem>

namespace Keepstone
{
namespace
{

/// Passes on the warnings and errors, and leaves out the run's diary.
class ProblemLog final : public LogSink
{
public:
    void Write(LogLevel level, std::string_view line) override
    {
        if (level != LogLevel::Info)
            fmt::print(stderr, "{}\n", line);
    }
};

int TakeShots(const LaunchOptions& options, const std::filesystem::path& folder, std::string_view only)
{
    const ResourceFolder resources = OpenResourceFolder(options.resources);
    const Window window({.size = options.size, .offscreen = true});
    GlesDisplay display(window);
    ProblemLog log;
    std::filesystem::create_directories(folder);

    const auto photograph = [&](Runtime& runtime, std::string_view name) {
        const std::string path = folder / fmt::format("{}.png", name);
        runtime.Step(GameDriver::FrameTime, &display);
        if (!display.ReadPixels().WritePng(path))
            throw std::runtime_error("cannot write " + path);
        fmt::print("{}\n", path);
    };

    bool anyPlayed = false;
    for (const auto& [name, script] : Scenario::All())
    {
        // An empty prefix matches every name, so nothing is skipped then; "recruit-" picks the
        // three recruit scenarios.
        if (!name.starts_with(only))
            continue;
        // Declared before the studio, which keeps a reference to it and so must be destroyed
        // first.
        PatchedFiles files(resources);
        Studio studio(files, options.size, options.mobile, photograph);
        script(studio);
        anyPlayed = true;
    }
    // Without this, a mistyped prefix would end in success with no pictures.
    if (!anyPlayed)
        throw std::runtime_error(fmt::format("no scenario's name starts with '{}'", only));
    return EXIT_SUCCESS;
}

} // namespace
} // namespace Keepstone

int main(int argc, char** argv)
{
    using namespace Keepstone;

    LaunchOptions options{.size = {1920, 1080}};
    std::string folder;
    std::string only;
    CommandLine commandLine("shots", "Drives the game offscreen and writes a PNG of each screen and state.");
    commandLine.Argument("DIR", "where the pictures go", folder);
    commandLine.Text("--only", "NAME", "play only the scenarios whose names start so", only);
    options.AddTo(commandLine);
    if (const auto status = commandLine.Parse(argc, argv))
        return *status;
    return RunProgram("shots", [&] { return TakeShots(options, folder, only); });
}
