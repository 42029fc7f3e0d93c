/*
 * Decides by frame count and scaled time when a waiting routine may go on, and handles what a
 * routine throws.
 */
#include "Engine/Scene/Routine.h"

#include "Engine/Base/Clock.h"
#include "Engine/Base/Log.h"

namespace Keepstone
{

bool RoutineWait::IsOver() const
{
    const Clock& clock = Clock::Get();
    // Both must hold: even ScaledSeconds(0) waits for a later frame.
    return clock.FrameCount() > afterFrame && clock.Time() >= time;
}

RoutineWait NextFrame()
{
    return {.afterFrame = Clock::Get().FrameCount()};
}

RoutineWait ScaledSeconds(float seconds)
{
    return {.afterFrame = Clock::Get().FrameCount(), .time = Clock::Get().Time() + seconds};
}

void Routine::promise_type::unhandled_exception() // NOLINT(readability-convert-member-functions-to-static)
{
    // Having returned from here, the coroutine goes to its final suspend and counts as done.
    RunGuarded([] { std::rethrow_exception(std::current_exception()); });
}

} // namespace Keepstone
