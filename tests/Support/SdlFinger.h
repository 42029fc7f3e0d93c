// A finger on a touch screen, fed through SDL's own event queue as a phone's screen would feed it.
#pragma once

#include "Engine/Base/Math.h"

#include <SDL.h>

namespace Keepstone
{

/// `at` is a fraction of the window from its top left, as SDL gives a finger.
inline void PushFinger(Uint32 type, SDL_TouchID screen, SDL_FingerID finger, Vec2 at)
{
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = screen;
    event.tfinger.fingerId = finger;
    event.tfinger.x = at.x;
    event.tfinger.y = at.y;
    SDL_PushEvent(&event);
}

} // namespace Keepstone
