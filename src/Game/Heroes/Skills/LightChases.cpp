/*
 * Keeps a queue of delayed hits whose damage was rolled when they were queued. Update drops those
 * that can no longer land, counts down the rest and strikes with each that is due, oldest first.
 */
#include "Game/Heroes/Skills/LightChases.h"

#include "Game/Heroes/ClockTolerance.h"
#include "Game/Heroes/HeroTargeting.h"
#include "Game/Heroes/HeroUnit.h"
#include "Game/Presentation/HeroEffects.h"
#include "Game/Presentation/Presentation.h"

namespace Keepstone
{

void LightChases::Queue(EnemyUnit& target, DamageRoll roll, const CombatDamageSource& source)
{
    pending.push_back({target, HeroUnit::LightChaseDelay, roll, source});
}

void LightChases::Update(GameManager& run, float deltaTime)
{
    if (pending.empty())
        return;

    const bool deployed = run.IsHeroDeployed(&hero);
    // A hit belongs to the combat context in which it was queued and never carries over into
    // another.
    std::erase_if(pending, [&](const LightChaseHit& chase) {
        return !deployed || chase.source.ContextId != run.ActiveCombatContextId();
    });
    for (LightChaseHit& chase : pending)
        chase.remaining -= deltaTime;

    while (!pending.empty() && pending.front().remaining <= ClockTolerance && !run.GameOver())
    {
        // Copied and removed before it strikes, because the damage may lead to calls that change
        // the queue.
        const LightChaseHit chase = pending.front();
        pending.erase(pending.begin());
        Strike(run, chase);
    }
    if (run.GameOver())
        Clear();
}

// A replacement target takes the roll unchanged; with no target the hit is lost.
void LightChases::Strike(const GameManager& run, const LightChaseHit& chase)
{
    EnemyUnit* target = HeroTargeting(hero, run).SelectKnightTarget(chase.target.Get(), chase.source);
    if (!target)
        return;
    Presentation::Heroes().PlayFlowingSlash(hero, target->Position(), 0, true, chase.source.ContextId);
    target->TakeDamage(chase.roll.damage, chase.source, false, chase.roll.critical);
}

float LightChases::TimeUntilNext(const GameManager& run) const
{
    for (const LightChaseHit& chase : pending)
    {
        if (chase.source.ContextId == run.ActiveCombatContextId())
            return std::max(chase.remaining, 0.0f);
    }
    return std::numeric_limits<float>::infinity();
}

} // namespace Keepstone
