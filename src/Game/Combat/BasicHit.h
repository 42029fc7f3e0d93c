// One rolled hit of a hero on its way to an enemy, with everything that it needs should the hero be gone by then.
#pragma once

#include "Core/Data/HeroStats.h"
#include "Game/Combat/CombatDamageSource.h"

namespace Keepstone
{

struct BasicHit
{
    float damage = 0.0f;
    bool isCritical = false;
    bool primaryEffects = false;
    CombatDamageSource source;
    /// The hero's stats when the attack began; none means its present ones.
    HeroStatsPtr releaseStats;

    /// Only the primary hit of a basic attack carries the fixed bonus and the on-hit effects.
    bool IsPrimaryBasic() const { return primaryEffects && source.Kind == CombatDamageKind::Basic; }
};

} // namespace Keepstone
