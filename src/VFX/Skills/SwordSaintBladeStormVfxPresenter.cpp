/*
 * Subscribes to one hero's events and holds a handle to the storm it has out. A cast replaces that
 * storm, pulses are passed on to it, and the end event or disabling gives it back to the pool. Hit
 * flashes are started and not tracked here; their own callback returns them.
 */
#include "VFX/Skills/SwordSaintBladeStormVfxPresenter.h"

#include "Game/Heroes/HeroUnit.h"
#include "VFX/Skills/SwordSaintBladeStormVfx.h"
#include "VFX/Skills/SwordSaintBladeStormVfxPool.h"

#include <utility>

namespace Keepstone
{

void SwordSaintBladeStormVfxPresenter::Bind(HeroUnit* owner)
{
    if (owner != nullptr && hero.Get() == owner)
        return;
    // Drops the subscriptions to the hero bound before, so that two heroes do not drive this
    // presenter at once.
    Unbind();
    if (owner == nullptr)
        return;

    hero = *owner;
    castStarted = owner->BladeStormCastStarted.Subscribe(
        [this](const BladeStormCastStartedEvent& started) { OnCastStarted(started); });
    damagePulsed = owner->BladeStormDamagePulsed.Subscribe(
        [this](const BladeStormDamagePulseEvent& pulse) { OnDamagePulsed(pulse); });
    ended = owner->BladeStormEnded.Subscribe([this](const BladeStormEndedEvent&) { ReturnActiveStorm(); });
    SwordSaintBladeStormVfxPool::Warmup(MaxHitEffectsPerPulse);
}

void SwordSaintBladeStormVfxPresenter::Unbind()
{
    castStarted.Reset();
    damagePulsed.Reset();
    ended.Reset();
    hero = {};
}

int SwordSaintBladeStormVfxPresenter::PickHitIndices(int hitCount, std::span<int, MaxHitEffectsPerPulse> indices)
{
    if (hitCount <= 0)
        return 0;
    const int shown = std::min(hitCount, MaxHitEffectsPerPulse);
    for (int index = 0; index < shown; ++index)
    {
        // The step is (hitCount - 1) / (shown - 1): 31 hits give 0, 2, 4 and so on up to 30, while
        // 16 hits or fewer give each index once. A single hit is split off because shown - 1 would
        // be 0.
        indices[static_cast<size_t>(index)] =
            hitCount == 1 ? 0 : RoundToInt(static_cast<double>(hitCount - 1) * index / (shown - 1));
    }
    return shown;
}

HeroUnit* SwordSaintBladeStormVfxPresenter::Hero() const
{
    return hero.Get();
}

SwordSaintBladeStormVfx* SwordSaintBladeStormVfxPresenter::ActiveStorm() const
{
    return activeStorm.Get();
}

void SwordSaintBladeStormVfxPresenter::OnEnable()
{
    Bind(Object().Get<HeroUnit>());
}

void SwordSaintBladeStormVfxPresenter::OnDisable()
{
    ReturnActiveStorm();
    Unbind();
}

void SwordSaintBladeStormVfxPresenter::OnCastStarted(const BladeStormCastStartedEvent& started)
{
    // A cast that comes before the last one ended would otherwise overwrite the handle and leave
    // the earlier storm out with nothing here to return it.
    ReturnActiveStorm();
    HeroUnit* caster = started.Caster.Get();
    SwordSaintBladeStormVfx* storm = SwordSaintBladeStormVfxPool::PlayStorm(
        caster != nullptr ? &caster->Object() : nullptr, started.Radius, started.Duration);
    activeStorm = storm != nullptr ? Handle<SwordSaintBladeStormVfx>(*storm) : Handle<SwordSaintBladeStormVfx>();
}

void SwordSaintBladeStormVfxPresenter::OnDamagePulsed(const BladeStormDamagePulseEvent& pulse)
{
    if (SwordSaintBladeStormVfx* storm = activeStorm.Get())
        storm->PlayDamagePulse(pulse.PulseIndex);

    std::array<int, MaxHitEffectsPerPulse> picked{};
    const int count = PickHitIndices(static_cast<int>(pulse.HitPositions.size()), picked);
    for (int index = 0; index < count; ++index)
        SwordSaintBladeStormVfxPool::PlayHit(
            pulse.HitPositions[static_cast<size_t>(picked[static_cast<size_t>(index)])]);
}

void SwordSaintBladeStormVfxPresenter::ReturnActiveStorm()
{
    // The handle is emptied before the stop, so a second call finds nothing.
    if (SwordSaintBladeStormVfx* storm = std::exchange(activeStorm, {}).Get())
        storm->StopAndReturnToPool();
}

} // namespace Keepstone
