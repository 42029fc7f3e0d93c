#include "Platform/AndroidPlatform.h"

#include <SDL.h>

#ifdef __ANDROID__

namespace Keepstone
{

void AndroidPlatform::LockLandscape()
{
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");

    // SDL hands the hint to the activity when a window's resizability changes.
    SDL_SetWindowResizable(SDL_GL_GetCurrentWindow(), SDL_FALSE);
}

void AndroidPlatform::CaptureBackKey()
{
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
}

bool AndroidPlatform::ShowToast(std::string_view text)
{
    constexpr int ShortDuration = 0;
    constexpr int UsualPlace = -1;
    return SDL_AndroidShowToast(std::string(text).c_str(), ShortDuration, UsualPlace, 0, 0) == 0;
}

} // namespace Keepstone

#endif
