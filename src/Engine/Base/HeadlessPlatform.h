// A device that exists only as values: the platform of a run without a window, and the one that tests set up and read.
#pragma once

#include "Engine/Base/Platform.h"

#include <optional>
#include <string>
#include <vector>

namespace Keepstone
{

class HeadlessPlatform final : public Platform
{
public:
    PlatformKind Kind() const override { return kind; }
    bool SupportsTouch() const override { return touchSupported; }
    bool IsBatchMode() const override { return batchMode; }
    bool HasFocus() const override { return focused; }
    bool IsPaused() const override { return paused; }
    Vec2i ScreenSize() const override { return screenSize; }
    Rect SafeArea() const override { return safeArea.value_or(Rect::FromMinMax({}, screenSize)); }
    bool IsFullscreen() const override { return fullscreen; }
    void SetFullscreen(bool value) override { fullscreen = value; }
    void LockLandscape() override { landscapeLocked = true; }
    void CaptureBackKey() override { backKeyCaptured = true; }
    bool ShowToast(std::string_view text) override
    {
        if (toastsWork)
            toasts.emplace_back(text);
        return toastsWork;
    }
    void Quit() override { quitRequested = true; }

    PlatformKind kind = PlatformKind::Desktop;
    bool touchSupported = false;
    bool batchMode = true;
    bool focused = true;
    bool paused = false;
    bool toastsWork = true;
    Vec2i screenSize{1920, 1080};
    std::optional<Rect> safeArea; ///< The whole screen when none.

    bool fullscreen = false;
    bool landscapeLocked = false;
    bool backKeyCaptured = false;
    bool quitRequested = false;
    std::vector<std::string> toasts;
};

} // namespace Keepstone
