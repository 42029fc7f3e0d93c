/*
 * Opens the window and its graphics context, then turns SDL's queue into posts on an Input.
 * PumpEvents drains the queue through Handle, which passes window changes and touches to their own
 * handlers and keeps the focus, background and close flags that the getters report. Positions are
 * posted in drawable pixels with y counted up from the bottom, whereas SDL counts down from the
 * top. Fingers are remembered between events so that each keeps one small id while it is down.
 */
#include "Platform/Window.h"

#include "Engine/Input/Input.h"

#include <SDL.h>

#include <optional>
#include <stdexcept>

namespace Keepstone
{
namespace
{

constexpr int UsualRefreshRate = 60;

[[noreturn]] void Fail(const std::string& problem)
{
    throw std::runtime_error(problem + " (" + SDL_GetError() + ")");
}

std::optional<MouseButton> ToButton(uint8_t button)
{
    switch (button)
    {
    case SDL_BUTTON_LEFT:
        return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
        return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
        return MouseButton::Middle;
    default:
        return std::nullopt;
    }
}

std::optional<Key> ToKey(SDL_Keycode key)
{
    switch (key)
    {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_SPACE:
        return Key::Space;
    default:
        return std::nullopt;
    }
}

} // namespace

Window::Video::Video(bool offscreen)
{
    // The engine itself lets the first touch stand in for the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Override priority matters here: the plain SDL_SetHint for the same hint further down cannot
    // replace it, so an offscreen window keeps its driver.
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
#ifndef __ANDROID__
    // Left to itself SDL falls back to a driver that shows nothing. SDL_VIDEODRIVER can still ask for that one.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11,kmsdrm");
#endif
    // The hints come before this call because SDL picks its video driver here.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("there is no display to open a window on");
}

Window::Video::~Video()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The members are built in the order video, window, context and destroyed in reverse, so the
// context goes before its window and SDL's video goes last. That holds too when the constructor
// throws.
Window::Window(const Options& options)
    : video(options.offscreen), window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext)
{
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                                  options.size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window)
        context.reset(SDL_GL_CreateContext(window.get()));
    // Without a window no context is attempted, so this one test catches the failure of either.
    if (!context)
        Fail("OpenGL ES 3.0 is not available");
    // The swap interval applies to the current context, which creating it has just made current.
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

Window::~Window() = default;

void Window::PumpEvents(Input& input)
{
    for (SDL_Event event; SDL_PollEvent(&event) != 0;)
        Handle(event, input);
}

void Window::WaitForEvent()
{
    // Given no place to copy it to, SDL leaves the event in the queue, where PumpEvents then finds
    // it.
    SDL_WaitEvent(nullptr);
}

void Window::SwapBuffers()
{
    SDL_GL_SwapWindow(window.get());
}

Vec2i Window::PixelSize() const
{
    Vec2i size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}

int Window::RefreshRate() const
{
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    // The zeroed mode covers both a failed query and a display that does not know its rate: either
    // gives 0 and so 60.
    return mode.refresh_rate > 0 ? mode.refresh_rate : UsualRefreshRate;
}

bool Window::IsFullscreen() const
{
    return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::SetFullscreen(bool fullscreen)
{
    SDL_SetWindowFullscreen(window.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::Handle(const SDL_Event& event, Input& input)
{
    switch (event.type)
    {
    case SDL_QUIT:
        closeRequested = true;
        break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        inBackground = event.type == SDL_APP_WILLENTERBACKGROUND;
        break;
    case SDL_WINDOWEVENT:
        HandleWindowChange(event, input);
        break;
    case SDL_MOUSEMOTION:
        input.PostMouseMove(ToPixels(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (const auto button = ToButton(event.button.button))
        {
            // The press may be the first that is heard of the pointer.
            if (event.type == SDL_MOUSEBUTTONDOWN)
                input.PostMouseMove(ToPixels(event.button.x, event.button.y));
            input.PostMouseButton(*button, event.type == SDL_MOUSEBUTTONDOWN);
        }
        break;
    case SDL_MOUSEWHEEL:
        input.PostWheel(event.wheel.preciseY);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // A held key sends repeated key downs; only the first is posted, so one press gives one
        // down and one up.
        if (const auto key = ToKey(event.key.keysym.sym); key && event.key.repeat == 0)
            input.PostKey(*key, event.type == SDL_KEYDOWN);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        HandleFinger(event, input);
        break;
    default:
        break;
    }
}

void Window::HandleWindowChange(const SDL_Event& event, Input& input)
{
    switch (event.window.event)
    {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        focused = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        focused = false;
        // The lifts may never be reported to a window without focus. Once forgotten, a finger
        // still resting on the screen is ignored until it comes down again.
        CancelFingers(input);
        break;
    case SDL_WINDOWEVENT_LEAVE:
        input.PostMouseLeave();
        break;
    default:
        break;
    }
    // Asked of SDL after any window event, so the flag follows minimising, restoring and
    // maximising without a case for each.
    minimised = (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::HandleFinger(const SDL_Event& event, Input& input)
{
    const SDL_TouchFingerEvent& touch = event.tfinger;
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(touch.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
        return; // A trackpad, which moves the mouse.

    // SDL gives touches as fractions of the window from the top left. In 1280 by 720 pixels,
    // (0.25, 0.25) becomes (320, 540).
    const Vec2 position = Vec2(touch.x, 1.0f - touch.y) * Vec2(PixelSize());
    const auto finger = std::ranges::find_if(fingers, [&touch](const Finger& known) {
        return known.device == touch.touchId && known.systemId == touch.fingerId;
    });
    if (finger != fingers.end())
    {
        finger->position = position;
        input.PostTouch(finger->id, event.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved, position);
        // Erased only after the post, which still reads the id through this iterator.
        if (event.type == SDL_FINGERUP)
            fingers.erase(finger);
    }
    else if (event.type == SDL_FINGERDOWN)
    {
        // With fingers 0 and 1 down, lifting 0 frees its id: the next finger becomes 0 again,
        // while 1 keeps its own.
        int id = 0;
        while (std::ranges::find(fingers, id, &Finger::id) != fingers.end())
            ++id;
        fingers.push_back({touch.touchId, touch.fingerId, id, position});
        input.PostTouch(id, TouchPhase::Began, position);
    }
}

void Window::CancelFingers(Input& input)
{
    for (const Finger& finger : fingers)
        input.PostTouch(finger.id, TouchPhase::Canceled, finger.position);
    fingers.clear();
}

Vec2 Window::ToPixels(int x, int y) const
{
    Vec2i points;
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    // The lower bound of 1 avoids a division by zero for a window without an area.
    const Vec2 density = Vec2(PixelSize()) / Vec2(std::max(points.x, 1), std::max(points.y, 1));
    // The top row, y = 0, is the highest one. With 1280 by 720 points on 2560 by 1440 pixels,
    // (100, 0) becomes (200, 1438).
    return Vec2(x, points.y - 1 - y) * density;
}

} // namespace Keepstone
