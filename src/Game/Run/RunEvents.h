/// What a run announces. Handlers run at once, inside the operation that raises the event, and see the state of that
/// moment: a killed enemy has already left the list and paid its gold.
#pragma once

#include "Core/Data/EquippedItem.h"
#include "Engine/Base/Event.h"

namespace Keepstone
{

class EnemyUnit;
class HeroUnit;
struct CombatDamageSource;
struct EquipmentEconomyObservation;

struct RunEvents
{
    /// The target, who dealt the damage, and the health removed, which is above 0.
    Event<EnemyUnit&, const CombatDamageSource&, float> DamageResolved;

    /// The wearer, the artifact, the experience gained and the current wave number.
    Event<HeroUnit&, const EquippedItemPtr&, int, int> ArtifactExperienceGained;

    /// Not raised for gold targets.
    Event<EnemyUnit&> EnemySpawned;
    Event<EnemyUnit&> EnemyKilled;

    Event<HeroUnit&> BasicAttackResolved;
    Event<HeroUnit&> ActiveSkillResolved;

    /// The caster, and how many enemies it affected.
    Event<EnemyUnit&, int> EnemySupportCast;

    Event<const EquipmentEconomyObservation&> EquipmentEconomyResolved;
};

} // namespace Keepstone
