// Shows a hero's blade storms: it turns the hero's three blade-storm events into a pooled storm for the channel, a
// kick and up to MaxHitEffectsPerPulse hit flashes at every damage pulse, and the storm's return when the channel ends.
// It sits on the hero's object, binds to it when enabled and lets go when disabled.
#pragma once

#include "Engine/Base/Event.h"
#include "Engine/Base/Math.h"
#include "Engine/Scene/Component.h"

#include <span>

namespace Keepstone
{

class HeroUnit;
class SwordSaintBladeStormVfx;
struct BladeStormCastStartedEvent;
struct BladeStormDamagePulseEvent;
struct BladeStormEndedEvent;

class SwordSaintBladeStormVfxPresenter final : public Component
{
public:
    static constexpr int MaxHitEffectsPerPulse = 16;

    /// Nothing when it is bound to that hero already. A null hero only unbinds.
    void Bind(HeroUnit* owner);
    void Unbind();

    /// Which of the hits of a pulse get a flash: the first and the last, and the rest spread evenly between them.
    /// Writes at most MaxHitEffectsPerPulse indices and returns how many.
    static int PickHitIndices(int hitCount, std::span<int, MaxHitEffectsPerPulse> indices);

    HeroUnit* Hero() const;
    SwordSaintBladeStormVfx* ActiveStorm() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnCastStarted(const BladeStormCastStartedEvent& started);
    void OnDamagePulsed(const BladeStormDamagePulseEvent& pulse);
    void ReturnActiveStorm();

    Handle<HeroUnit> hero;
    Handle<SwordSaintBladeStormVfx> activeStorm;
    Subscription castStarted;
    Subscription damagePulsed;
    Subscription ended;
};

} // namespace Keepstone
