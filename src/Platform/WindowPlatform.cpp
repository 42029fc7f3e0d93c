/*
 * Chooses the platform object at compile time: Android's own there, where posing has no effect,
 * and elsewhere this class with the kind asked for.
 */
#include "Platform/WindowPlatform.h"

#include "Platform/AndroidPlatform.h"

#include <SDL.h>

namespace Keepstone
{

std::unique_ptr<Platform> WindowPlatform::Create(Window& window, [[maybe_unused]] bool poseAsMobile)
{
#ifdef __ANDROID__
    return std::make_unique<AndroidPlatform>(window);
#else
    return std::make_unique<WindowPlatform>(window, poseAsMobile ? PlatformKind::OtherMobile : PlatformKind::Desktop);
#endif
}

bool WindowPlatform::SupportsTouch() const
{
    return SDL_GetNumTouchDevices() > 0;
}

} // namespace Keepstone
