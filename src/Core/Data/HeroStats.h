// The combat numbers of one hero at one level. Chances and bonuses are fractions, times seconds, lengths world units.
#pragma once

#include <memory>

namespace Keepstone
{

struct HeroStats
{
    float damage = 10.0f; ///< Attack per basic hit: the "panel attack".
    float attackInterval = 1.0f;
    float range = 5.0f;
    int splitCount = 1; ///< Projectiles per basic volley.
    float burnDamagePerSecond = 0.0f;
    float burnDuration = 0.0f;
    float slowAmount = 0.0f;
    float slowDuration = 0.0f;
    float extraAttackChance = 0.0f;
    float aoeRadius = 0.0f;
    float aoeDamageMultiplier = 0.0f; ///< Splash damage as a fraction of the hit.
    float skillDamageMultiplier = 1.0f;
    int splashBonus = 0;
    int shockwaveInterval = 0; ///< A sword wave every this many basic attacks; 0 is never.
    float critChance = 0.0f;
    float critDamageMultiplier = 2.0f;
    float bossDamageBonus = 0.0f;   ///< Against bosses and elites.
    float fixedMainHitBonus = 0.0f; ///< Flat damage on the main hit of a basic attack.
    float chainLightningChance = 0.0f;

    HeroStats Clone() const { return *this; }
    bool operator==(const HeroStats&) const = default;
};

/// A hero replaces its stats rather than changing them, so whatever captured them keeps those of its moment.
using HeroStatsPtr = std::shared_ptr<const HeroStats>;

} // namespace Keepstone
