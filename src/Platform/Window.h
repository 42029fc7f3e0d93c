// The game's window with its OpenGL ES 3.0 context, and the events that arrive through it.
#pragma once

#include "Engine/Base/Math.h"

#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace Keepstone
{

class Input;

class Window
{
public:
    struct Options
    {
        std::string title;
        Vec2i size{1280, 720};

        /// Draws without a display, into a surface that cannot be resized.
        bool offscreen = false;
    };

    /// Throws std::runtime_error, with one line for the player, when there is no display or no OpenGL ES 3.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Posts what has happened since the last call.
    void PumpEvents(Input& input);

    /// Sleeps until there is an event.
    static void WaitForEvent();

    /// Shows what has been drawn, in step with the display.
    void SwapBuffers();

    /// In pixels, which a high-density display has more of than the window has points.
    Vec2i PixelSize() const;
    int RefreshRate() const;
    bool HasFocus() const { return focused; }
    bool IsHidden() const { return minimised || inBackground; }
    bool IsCloseRequested() const { return closeRequested; }
    void RequestClose() { closeRequested = true; }
    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);

private:
    /// Keeps SDL's video subsystem up.
    struct Video
    {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    struct Finger
    {
        int64_t device;
        int64_t systemId;
        int id; ///< The lowest that was free when it came down.
        Vec2 position;
    };

    void Handle(const SDL_Event& event, Input& input);
    void HandleWindowChange(const SDL_Event& event, Input& input);
    void HandleFinger(const SDL_Event& event, Input& input);
    void CancelFingers(Input& input);
    Vec2 ToPixels(int x, int y) const;

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    std::vector<Finger> fingers;
    bool focused = true;
    bool minimised = false;
    bool inBackground = false;
    bool closeRequested = false;
};

} // namespace Keepstone
