/*
 * Spends a frame's seconds in a loop of steps, each cut short at the nearest event. Every pass
 * picks one mode: a flowing slash comes first, then a blade storm, then free fighting, which alone
 * runs down the attack timer and the queued volleys. Each step function returns the seconds it
 * used and Advance subtracts them, so a change of mode takes effect within the same frame.
 */
#include "Game/Heroes/HeroAttackClock.h"

#include "Game/Heroes/ClockTolerance.h"
#include "Game/Heroes/HeroUnit.h"
#include "Game/Heroes/HeroVolleys.h"
#include "Game/Heroes/Skills/HeroSkills.h"
#include "Game/Run/GameManager.h"

#include <algorithm>

namespace Keepstone
{
namespace
{

constexpr float FirstAttackDelay = 0.2f;
constexpr float NoTargetRetryDelay = 0.15f;

} // namespace

void HeroAttackClock::Reset()
{
    attackTimer = FirstAttackDelay;
}

void HeroAttackClock::Advance(float deltaTime)
{
    HeroSkills& skills = hero.Skills();
    GameManager* run = GameManager::Instance();
    // Without a live run the slash and the queued chases are dropped, so nothing strikes later.
    if (!run || run->GameOver())
    {
        skills.flowingSlash.Finish(false);
        skills.lightChases.Clear();
        return;
    }

    // A step may last no time at all, but then it settles an event, so the loop always gets on.
    float remaining = deltaTime;
    // The run is asked again on each pass, because a strike inside a step can end the game.
    while (remaining > 0.0f && !run->GameOver() && !run->IsBattlePaused())
    {
        if (skills.flowingSlash.IsActive())
            remaining -= StepFlowingSlash(*run, remaining);
        else if (skills.bladeStorm.IsActive())
            remaining -= StepBladeStorm(*run, remaining);
        else
            remaining -= StepFreely(*run, remaining);
    }
}

float HeroAttackClock::StepFlowingSlash(GameManager& run, float available)
{
    // A slash that has lost its target ends here, before any time passes.
    HeroSkills& skills = hero.Skills();
    skills.AdvancePersistentSkills(run, 0.0f);
    if (!skills.flowingSlash.IsActive())
        return 0.0f;

    // With 0.016 left, a strike due in 0.010 and no earlier chase, the step is 0.010 and the loop
    // returns for the other 0.006.
    const float step =
        std::min({available, skills.flowingSlash.TimeUntilStrike(), skills.lightChases.TimeUntilNext(run)});
    skills.AdvancePersistentSkills(run, step);
    return step;
}

float HeroAttackClock::StepBladeStorm(GameManager& run, float available)
{
    HeroSkills& skills = hero.Skills();
    const float step = std::min(available, skills.bladeStorm.TimeLeft());
    skills.AdvancePersistentSkills(run, step);
    skills.bladeStorm.Update(run, step);
    return step;
}

float HeroAttackClock::StepFreely(GameManager& run, float available)
{
    HeroSkills& skills = hero.Skills();
    HeroVolleys& volleys = hero.Volleys();
    // Returning zero sends the loop round again, and the new channel then gets all the remaining
    // time.
    if (skills.TryCastActiveSkill(false) && skills.IsChannelling())
        return 0.0f;

    // The timer can stay at or below zero when a channel holds back the attack, so it is clamped
    // to keep the step from going negative.
    const float step = std::min(
        {available, std::max(attackTimer, 0.0f), skills.lightChases.TimeUntilNext(run), volleys.TimeUntilRelease(run)});
    skills.AdvancePersistentSkills(run, step);
    attackTimer -= step;
    // Volleys that are due land before a new attack starts at the same moment.
    volleys.UpdateScheduledAttacks(run, step);

    // Adding to the timer, rather than setting it, keeps attacks exactly one interval apart.
    if (attackTimer <= ClockTolerance && !skills.IsChannelling() && !run.GameOver())
        attackTimer +=
            volleys.Attack(run) ? std::max(MinAttackInterval, hero.stats->attackInterval) : NoTargetRetryDelay;
    return step;
}

} // namespace Keepstone
