// What the game asks of the device it runs on.
#pragma once

#include "Engine/Base/Rect.h"
#include "Engine/Base/Service.h"

#include <string_view>

namespace Keepstone
{

enum class PlatformKind
{
    Desktop,
    Android,
    OtherMobile,
    Web,
};

class Platform : public Service<Platform>
{
public:
    virtual ~Platform() = default;

    virtual PlatformKind Kind() const = 0;
    bool IsMobile() const { return Kind() == PlatformKind::Android || Kind() == PlatformKind::OtherMobile; }
    virtual bool SupportsTouch() const = 0;

    /// True for a run without a window.
    virtual bool IsBatchMode() const = 0;
    virtual bool HasFocus() const = 0;

    /// True while the game is minimised or in the background.
    virtual bool IsPaused() const = 0;

    /// In pixels. Either side can be 0.
    virtual Vec2i ScreenSize() const = 0;

    /// The pixels clear of notches and rounded corners, from the bottom left.
    virtual Rect SafeArea() const = 0;

    virtual bool IsFullscreen() const = 0;
    virtual void SetFullscreen(bool fullscreen) = 0;

    /// Lets the screen turn between the two landscape sides only.
    virtual void LockLandscape() = 0;

    /// Has the system's back key reach the game as Key::Escape instead of closing it.
    virtual void CaptureBackKey() = 0;

    /// Shows a short system message. False when the device cannot.
    virtual bool ShowToast(std::string_view text) = 0;

    /// Ends the game in order once this frame is over.
    virtual void Quit() = 0;
};

} // namespace Keepstone
