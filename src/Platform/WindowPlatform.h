// The platform of a game in a window. As it stands it is the desktop's; a phone's form builds on it.
#pragma once

#include "Engine/Base/Platform.h"
#include "Platform/Window.h"

namespace Keepstone
{

class WindowPlatform : public Platform
{
public:
    /// The form for the system that the game was built for. A desktop can pose as a phone, to show its layout.
    static std::unique_ptr<Platform> Create(Window& window, bool poseAsMobile);

    WindowPlatform(Window& gameWindow, PlatformKind platformKind) : window(gameWindow), kind(platformKind) {}

    PlatformKind Kind() const override { return kind; }
    bool SupportsTouch() const override;
    bool IsBatchMode() const override { return false; }
    bool HasFocus() const override { return window.HasFocus(); }
    bool IsPaused() const override { return window.IsHidden(); }
    Vec2i ScreenSize() const override { return window.PixelSize(); }
    Rect SafeArea() const override { return Rect::FromMinMax({}, ScreenSize()); }
    bool IsFullscreen() const override { return window.IsFullscreen(); }
    void SetFullscreen(bool fullscreen) override { window.SetFullscreen(fullscreen); }
    void Quit() override { window.RequestClose(); }

    // A desktop's screen does not turn, its Escape key needs no capturing, and it has no toasts.
    void LockLandscape() override {}
    void CaptureBackKey() override {}
    bool ShowToast(std::string_view) override { return false; }

private:
    Window& window;
    PlatformKind kind;
};

} // namespace Keepstone
