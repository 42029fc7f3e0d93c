/// Shows what equipment does during one run. The class is also the silent form.
/// A presenter may subscribe to its run's events when it is created; it outlives neither the run nor its own Clear.
#pragma once

#include "Core/Data/EquippedItem.h"
#include "Engine/Base/Math.h"

namespace Keepstone
{

class EnemyUnit;
class HeroUnit;
struct CombatDamageSource;
struct SlowSourceId;

class EquipmentPresenter
{
public:
    virtual ~EquipmentPresenter() = default;

    /// Every frame, paused or not.
    virtual void TickCues(float /*unscaledDeltaTime*/) {}

    /// Every frame in which the combat clock has advanced.
    virtual void TickCombat() {}

    /// Removes every effect for good.
    virtual void Clear() {}

    virtual void Equipped(HeroUnit& /*hero*/, const EquippedItemPtr& /*item*/) {}

    /// Expiry times are on the combat clock of the enemy's context.
    virtual void SlowApplied(EnemyUnit& /*enemy*/, const SlowSourceId& /*source*/, double /*expiresAt*/) {}
    virtual void BreachApplied(EnemyUnit& /*enemy*/, double /*expiresAt*/) {}
    virtual void RemoveBreach(EnemyUnit& /*enemy*/) {}
    virtual void KnockbackSettled(EnemyUnit& /*enemy*/, Vec2 /*previous*/, Vec2 /*current*/) {}

    /// `actual` is the health removed, and `fixedActual` the share of it that came from a fixed bonus.
    virtual void DamageSettled(EnemyUnit& /*enemy*/, const CombatDamageSource& /*source*/, float /*actual*/,
                               float /*fixedActual*/, bool /*critical*/, bool /*breachConsumed*/)
    {
    }

    /// The enemy has died or left the battle: its markers must go.
    virtual void TargetCleared(EnemyUnit& /*enemy*/) {}
};

} // namespace Keepstone
