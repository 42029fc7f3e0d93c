/*
 * Strikes a fixed circle at even intervals and sets the enemies in it on fire. Begin splits the
 * total damage over the ticks, Update counts the storm's time and the tick timer down side by
 * side, and ApplyTick hits whoever is in the circle at that moment. Beginning again replaces a
 * running storm and forgets whom it has burned.
 */
#include "Game/Heroes/Skills/FlameStorm.h"

#include "Game/Heroes/HeroTargeting.h"

#include <algorithm>

namespace Keepstone
{
namespace
{

constexpr float TickInterval = 0.5f;
constexpr float MinRadius = 0.1f;
constexpr float MinBurnDuration = 2.0f;
/// The last tick falls on the very end of the storm, and the two timers round differently on the way there.
constexpr float LastTickTolerance = 1e-4f;

} // namespace

void FlameStorm::Begin(Vec3 at, float areaRadius, float seconds, DamageRoll total, float burnPerSecond,
                       const CombatDamageSource& castSource)
{
    active = true;
    center = at;
    radius = std::max(MinRadius, areaRadius);
    remaining = std::max(TickInterval, seconds);
    tickTimer = TickInterval;
    // Three seconds make 3 / 0.5 = 6 ticks, so a total of 90 deals 15 per tick. The minimum
    // duration ensures at least one tick to divide by.
    ticksRemaining = CeilToInt(remaining / TickInterval);
    tickDamage = {std::max(0.0f, total.damage) / static_cast<float>(ticksRemaining), total.critical};
    burnDps = std::max(0.0f, burnPerSecond);
    burnDuration = std::max(MinBurnDuration, seconds);
    source = castSource;
    burnedTargets.clear();
}

void FlameStorm::Update(GameManager& run, float deltaTime)
{
    if (!active)
        return;
    if (!run.IsCombatContextCurrent(source.ContextId))
    {
        Finish();
        return;
    }

    remaining -= deltaTime;
    tickTimer -= deltaTime;
    const bool timeIsUp = remaining <= 0.0f;
    while (ticksRemaining > 0 && tickTimer <= (timeIsUp ? LastTickTolerance : 0.0f))
    {
        --ticksRemaining;
        // Adding the interval keeps the overshoot: a first frame of 1.2 seconds leaves the timer
        // at -0.7, ticks twice and ends at 0.3.
        tickTimer += TickInterval;
        ApplyTick(run);
    }
    if (timeIsUp || ticksRemaining == 0)
        Finish();
}

void FlameStorm::ApplyTick(GameManager& run)
{
    HeroTargeting(hero, run).FindTargetsInRadius(center, radius, targets);
    for (EnemyUnit* enemy : targets)
    {
        enemy->TakeDamage(tickDamage.damage, source, false, tickDamage.critical);
        // Every tick deals damage, but the burn is applied once per enemy and storm, even if the
        // enemy leaves the circle and returns.
        if (std::ranges::find(burnedTargets, Handle<EnemyUnit>(enemy)) != burnedTargets.end())
            continue;
        burnedTargets.emplace_back(enemy);
        enemy->ApplyBurn(burnDps, burnDuration, source.WithKind(CombatDamageKind::Burn));
    }
}

void FlameStorm::Finish()
{
    active = false;
    ticksRemaining = 0;
    burnedTargets.clear();
}

} // namespace Keepstone
