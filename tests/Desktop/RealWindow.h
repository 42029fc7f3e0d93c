// The shipped program in a real window on a virtual X display, handled with xdotool as a player's mouse would be.
// Its standard error is kept, and pictures of the screen can be taken.
#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Base/Rect.h"

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Keepstone
{

/// A part of the screen, 8-bit RGB, rows from the top.
struct ScreenPicture
{
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;

    /// The mean difference of the channels, from 0 (alike) to 255. Pictures of other sizes differ wholly.
    float DifferenceFrom(const ScreenPicture& other) const;
};

class RealWindow
{
public:
    static constexpr Vec2i Size{1280, 720};

    /// The name of a program that the window needs and that is not installed, if any.
    static std::optional<std::string> MissingProgram();

    /// Starts the X server. The game's settings live in a folder of its own, kept across launches.
    RealWindow();
    ~RealWindow();
    RealWindow(const RealWindow&) = delete;
    RealWindow& operator=(const RealWindow&) = delete;

    /// Starts `keepstone` over these resources and waits until its window is shown. Throws when it is not.
    void Launch(const std::filesystem::path& resources);

    /// Asks the game to close, as the window's close button does, and returns its exit status.
    int Quit();

    /// Waits until the game's standard error holds the text that often. Returns whether it did.
    bool WaitForLog(std::string_view text, int occurrences = 1,
                    std::chrono::seconds timeout = std::chrono::seconds(30));
    std::string Log() const;

    /// The stored settings, as the game wrote them.
    std::string SettingsText() const;

    /// The folder for files of the test; it goes with the window.
    const std::filesystem::path& Folder() const { return folder; }

    // Points are the game's screen pixels, from the bottom left. Each gesture gives the game time to take it in.
    void MovePointer(Vec2 point);
    void Click(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    void PressKey(std::string_view keyName);

    /// What the screen shows there now.
    ScreenPicture Capture(const Rect& area) const;
    ScreenPicture CaptureAll() const { return Capture(Rect::FromMinMax({}, Vec2(Size))); }

private:
    void Xdotool(const std::vector<std::string>& arguments) const;
    std::vector<std::string> Environment() const;

    std::filesystem::path folder;
    std::string display;
    pid_t server = -1;
    pid_t game = -1;
    int launches = 0;
    void* connection = nullptr;
};

} // namespace Keepstone
