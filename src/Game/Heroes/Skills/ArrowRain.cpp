/*
 * Drops rounds of damage on a fixed circle in step with a visual effect. Begin starts the effect
 * and leaves the rain inactive if none comes back; Update moves the effect along and calls
 * ApplyRound for each impact that has come due. Update also calls Finish when the time is up, the
 * run is over, the combat context is no longer current or the effect has stopped playing.
 */
#include "Game/Heroes/Skills/ArrowRain.h"

#include "Game/Heroes/ClockTolerance.h"
#include "Game/Heroes/HeroTargeting.h"
#include "Game/Heroes/HeroUnit.h"
#include "Game/Presentation/HeroEffects.h"
#include "Game/Presentation/Presentation.h"

namespace Keepstone
{
namespace
{

constexpr float MinRadius = 0.1f;
constexpr float MinDuration = 0.1f;

} // namespace

// A rain of 2 seconds lands its rounds at 0.3, 0.8, 1.3 and 1.8 seconds.
float ArrowRain::ImpactAt(int round, float duration)
{
    return (static_cast<float>(round) + HeroUnit::ArrowRainImpactFraction) * duration / HeroUnit::ArrowRainRounds;
}

void ArrowRain::Begin(Vec3 at, float areaRadius, float seconds, DamageRoll perRound,
                      const CombatDamageSource& castSource)
{
    Finish();
    center = at;
    radius = std::max(MinRadius, areaRadius);
    duration = std::max(MinDuration, seconds);
    roundDamage = {std::max(0.0f, perRound.damage), perRound.critical};
    source = castSource;
    elapsed = 0.0f;
    nextRound = 0;
    effect = Presentation::Heroes().PlayArrowRain(hero, center, radius, duration, source.ContextId);
    active = static_cast<bool>(effect);
}

void ArrowRain::Update(GameManager& run, float deltaTime)
{
    if (!active)
        return;
    ArrowRainEffect* visual = effect.Get();
    if (!run.IsCombatContextCurrent(source.ContextId) || !visual || !visual->IsPlaying())
    {
        Finish();
        return;
    }

    const std::int64_t castId = source.CastId;
    const float time = std::min(duration, elapsed + deltaTime);
    while (nextRound < HeroUnit::ArrowRainRounds && time + ClockTolerance >= ImpactAt(nextRound, duration) &&
           !run.GameOver())
    {
        // After a long frame several rounds may be due, so the effect is set to each impact in
        // turn before its damage falls.
        visual->Sample(ImpactAt(nextRound, duration), duration, radius);
        visual->Pulse(nextRound++);
        ApplyRound(run);
        // If the damage ended this rain or another one began meanwhile, the saved cast id no
        // longer matches. Going on would overwrite the elapsed time of the new rain.
        if (!IsCastActive(castId))
            return;
    }

    elapsed = time;
    visual->Sample(elapsed, duration, radius);
    if (elapsed >= duration || run.GameOver())
        Finish();
}

void ArrowRain::ApplyRound(GameManager& run)
{
    const std::int64_t castId = source.CastId;
    HeroTargeting(hero, run).FindTargetsInRadius(center, radius, targets);
    for (EnemyUnit* enemy : targets)
    {
        enemy->TakeDamage(roundDamage.damage, source, false, roundDamage.critical);
        if (!IsCastActive(castId))
            return;
    }
}

void ArrowRain::Finish()
{
    active = false;
    if (ArrowRainEffect* visual = effect.Get())
        visual->Stop();
    effect = nullptr;
}

ArrowRainEffect* ArrowRain::Visual() const
{
    return effect.Get();
}

} // namespace Keepstone
