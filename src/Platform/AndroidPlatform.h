// The platform on an Android phone. It is defined in Android builds only.
#pragma once

#include "Platform/WindowPlatform.h"

namespace Keepstone
{

/// The activity keeps the window clear of display cut-outs, so all of it is safe.
class AndroidPlatform final : public WindowPlatform
{
public:
    explicit AndroidPlatform(Window& gameWindow) : WindowPlatform(gameWindow, PlatformKind::Android) {}

    void LockLandscape() override;
    void CaptureBackKey() override;
    bool ShowToast(std::string_view text) override;
};

} // namespace Keepstone
