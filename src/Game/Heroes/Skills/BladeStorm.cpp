/*
 * Runs a channelled area attack on a timer. Begin fixes the duration, radius and damage, Update
 * adds the frame time and fires the pulses whose moment has passed, and Finish closes the storm.
 * Targets are searched around the hero anew at every pulse, so the area follows a hero that moves.
 */
#include "Game/Heroes/Skills/BladeStorm.h"

#include "Game/Heroes/HeroAnimator.h"
#include "Game/Heroes/HeroTargeting.h"
#include "Game/Heroes/HeroUnit.h"

namespace Keepstone
{
namespace
{

constexpr float MinRadius = 0.1f;
constexpr float MinDuration = 0.25f;

} // namespace

void BladeStorm::Begin(float areaRadius, float seconds, DamageRoll total, int targetsPerPulse,
                       const CombatDamageSource& castSource)
{
    if (active)
        return;

    active = true;
    elapsed = 0.0f;
    duration = std::max(MinDuration, seconds);
    radius = std::max(MinRadius, areaRadius);
    // A total of 90 gives 30 for each of the three pulses, and the critical flag holds for all of
    // them.
    pulseDamage = {std::max(0.0f, total.damage) / PulseCount, total.critical};
    targetLimit = std::max(targetsPerPulse, 1);
    nextPulse = 0;
    source = castSource;
    hero.Animator().StopAttackAnimation();
    hero.BladeStormCastStarted.Raise({hero, radius, duration});
}

void BladeStorm::Update(GameManager& run, float deltaTime)
{
    if (!run.IsCombatContextCurrent(source.ContextId))
    {
        Finish(true);
        return;
    }

    elapsed += deltaTime;
    // A storm of 3 seconds pulses at 0.5, 1.5 and 2.5 seconds, and a long frame catches up on
    // several. The active flag is tested again each time, in case a pulse led to Finish.
    while (active && nextPulse < PulseCount &&
           elapsed >= duration * PulseFractions[static_cast<std::size_t>(nextPulse)])
        ApplyPulse(run, nextPulse++);
    if (elapsed >= duration)
        Finish(false);
}

void BladeStorm::ApplyPulse(GameManager& run, int index)
{
    const HeroTargeting targeting(hero, run);
    targeting.FindTargetsInRadius(hero.Position(), radius, targets);
    hitPositions.clear();
    for (EnemyUnit* enemy : targets)
    {
        if (std::ssize(hitPositions) >= targetLimit)
            break;
        // An earlier kill of this pulse may have taken others with it, or ended the run.
        if (!targeting.IsLegalLivingTarget(enemy))
            continue;
        // The position is noted before the damage, which may kill the enemy.
        hitPositions.push_back(enemy->Position());
        enemy->TakeDamage(pulseDamage.damage, source, false, pulseDamage.critical);
    }
    hero.BladeStormDamagePulsed.Raise({hero, index, PulseCount, radius, hitPositions});
}

void BladeStorm::Finish(bool interrupted)
{
    if (!active)
        return;
    // Cleared before the event goes out, so a listener that calls Finish again does not raise it
    // twice.
    active = false;
    hero.BladeStormEnded.Raise({hero, interrupted});
}

} // namespace Keepstone
