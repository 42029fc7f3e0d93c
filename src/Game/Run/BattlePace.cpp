/*
 * Turns the pause flags and the chosen speed into the engine's time scale; modalPauseApplied
 * remembers whether the scale is held at zero, so that Apply acts only on a change.
 */
#include "Game/Run/BattlePace.h"

#include "Engine/Base/Clock.h"

namespace Keepstone
{

namespace
{
constexpr int TopSpeed = 4;
}

void BattlePace::CycleSpeed()
{
    battleSpeed = battleSpeed < TopSpeed ? battleSpeed * 2 : 1;
    // During a pause the new speed is only stored, as restoring the scale here would start time
    // again.
    if (!modalPauseApplied)
        RestoreTimeScale();
}

void BattlePace::Apply(bool runOver)
{
    const bool shouldPause = !runOver && IsPaused();
    if (shouldPause == modalPauseApplied)
        return;

    if (shouldPause)
    {
        Clock::Get().SetTimeScale(0.0f);
        modalPauseApplied = true;
    }
    else
    {
        RestoreTimeScale();
    }
}

void BattlePace::Reset()
{
    pause.manuallyPaused = false;
    battleSpeed = 1;
    RestoreTimeScale();
}

void BattlePace::RestoreTimeScale()
{
    Clock::Get().SetTimeScale(static_cast<float>(battleSpeed));
    modalPauseApplied = false;
}

} // namespace Keepstone
