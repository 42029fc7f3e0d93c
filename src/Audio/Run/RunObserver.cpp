/*
 * Each frame it either runs signals and combat cues or, in a pause or after the end, drops the
 * waiting combat cues.
 */
#include "Audio/Run/RunObserver.h"

namespace Keepstone
{

void RunObserver::Tick()
{
    const bool over = ear.run->GameOver();
    const bool paused = ear.run->IsBattlePaused() && !over;
    if (!std::exchange(ear.stage.battlePaused, paused) && paused)
        ear.stage.StopCombatVoices();

    if (!over && !paused)
    {
        signals.Tick();
        combat.Tick();
        return;
    }

    combat.DropPending();
    // The flag makes the ending happen only once.
    if (over && !std::exchange(gameplayEnded, true))
    {
        combat.ForgetSkillStates();
        ear.stage.StopCombatVoices();
        signals.AnnounceEnd();
    }
}

} // namespace Keepstone
