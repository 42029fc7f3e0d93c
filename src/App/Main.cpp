/*
 * Parses the command line, opens the resources, window, platform, settings and runtime, and runs
 * the frame loop until the window is asked to close. The main function only gathers options and
 * leaves the rest to Play. Play starts the first scene before it enters RunFrames, so a scene that
 * does not start ends the program with a failing status.
 */
#include "App/GameSetup.h"
#include "App/LaunchOptions.h"
#include "Engine/Runtime.h"
#include "Platform/AudioDevice.h"
#include "Platform/GlesDisplay.h"
#include "Platform/SettingsFile.h"
#include "Platform/WindowPlatform.h"

#include <chrono>
#include <cstdlib>
#include <thread>

namespace Keepstone
{
namespace
{

using Seconds = std::chrono::duration<float>;

/// Where a driver ignores vsync, frames are still held to a little above the display's rate.
constexpr float ShortestFrameInRefreshes = 0.9f;

void RunFrames(Runtime& runtime, Window& window)
{
    GlesDisplay display(window);
    auto lastFrame = std::chrono::steady_clock::now();
    while (!window.IsCloseRequested())
    {
        window.PumpEvents(Input::Get());
        const auto now = std::chrono::steady_clock::now();
        // The exchange stores this frame's time and hands back the last one, so a single clock
        // reading ends one interval and begins the next.
        const float seconds = Seconds(now - std::exchange(lastFrame, now)).count();
        if (window.IsHidden())
        {
            runtime.Step(0.0f); // Lets the game hear that it is paused.
            Window::WaitForEvent();
            continue;
        }
        runtime.Step(seconds, &display);
        window.SwapBuffers();

        const Seconds shortestFrame(ShortestFrameInRefreshes / static_cast<float>(window.RefreshRate()));
        // At a refresh rate of 60 the shortest frame is 0.9 / 60 = 15 ms: after 5 ms of work this
        // sleeps for 10. A longer frame gives a negative duration, which does not sleep.
        std::this_thread::sleep_for(shortestFrame - (std::chrono::steady_clock::now() - now));
    }
}

int Play(const LaunchOptions& options, const std::string& scene)
{
    const ResourceFolder files = OpenResourceFolder(options.resources);
    Window window({.title = "Velmoor Sentrel", .size = options.size});
    const auto platform = WindowPlatform::Create(window, options.mobile);
    SettingsFile settingsFile(SettingsFile::DefaultPath());

    // The runtime holds a pointer to the settings file, so it is declared later and destroyed
    // earlier.
    Runtime runtime(files, &settingsFile);
    SetUpGame(runtime);
    if (!runtime.Start(scene))
        return EXIT_FAILURE;
    const AudioDevice audioDevice(Mixer::Get());
    RunFrames(runtime, window);
    return EXIT_SUCCESS;
}

} // namespace
} // namespace Keepstone

int main(int argc, char** argv)
{
    using namespace Keepstone;

    LaunchOptions options;
    std::string scene(MainMenuScene);
    CommandLine commandLine("keepstone", "Plays Velmoor Sentrel.");
    commandLine.Text("--scene", "PATH", "the first scene (default " + scene + ")", scene);
    options.AddTo(commandLine);
    // A status here ends the program before any resource or window is opened.
    if (const auto status = commandLine.Parse(argc, argv))
        return *status;
    return RunProgram("keepstone", [&] { return Play(options, scene); });
}
