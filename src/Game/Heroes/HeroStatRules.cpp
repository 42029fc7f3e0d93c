/*
 * Builds a hero's stats in a fixed sequence: base values and level range, then items, then the
 * growth formulas, then the passive and last the awakening. Later stages work on the results of
 * earlier ones, so moving one changes the numbers. Attack and attack speed bonuses are collected
 * apart in GrowthBonuses, because the growth formulas need their totals together with the level.
 * The stats are worked out without any random draw; only RollDamage touches the combat stream.
 */
#include "Game/Heroes/HeroStatRules.h"

#include "Core/Balance/HeroGrowthBalance.h"
#include "Core/Data/EquipmentIds.h"
#include "Core/Equipment/ArtifactEquipmentRules.h"
#include "Game/Combat/CombatRandom.h"

#include <algorithm>

namespace Keepstone::HeroStatRules
{
namespace
{

// Two levels make a tier: levels 1 and 2 are tier 1, levels 3 and 4 are tier 2, and from level 9
// on the tier stays at 5.
constexpr int MaxSkillTier = 5;
constexpr int LevelsPerTier = 2;
constexpr float RangePerLevel = 0.03f;

constexpr int MinShockwaveInterval = 2;
constexpr float SplashRadiusPerTier = 0.15f;
constexpr float SplashDamagePerTier = 0.06f;
constexpr float BurnPerTier = 0.12f;
constexpr float CriticalStrikeChance = 0.25f;
constexpr float CriticalStrikeChancePerTier = 0.04f;

constexpr float AwakenedDamageFactor = 1.35f;
constexpr float AwakenedSpeedFactor = 1.25f;
constexpr float AwakenedSplashRadius = 2.4f;
constexpr float AwakenedSplashDamage = 0.7f;

/// The two bonuses that go through the growth formulas instead of straight into the stats.
struct GrowthBonuses
{
    float attack = 0.0f;
    float attackSpeed = 0.0f;
};

// For effects of which the strongest counts: two items with slows of 0.2 and 0.3 give 0.3, not
// 0.5.
void RaiseTo(float& value, float floor)
{
    value = std::max(value, floor);
}

// A negative bonus is ignored here, whereas the plain additions in AddPlainBonuses let it lower
// the stat.
void AddIfPositive(float& value, float bonus, float multiplier)
{
    if (bonus > 0.0f)
        value += multiplier * bonus;
}

void AddPlainBonuses(HeroStats& stats, GrowthBonuses& bonuses, const EquipmentDefinition& item, float multiplier)
{
    // The flat main hit bonus is added as it stands, without the item's stat multiplier.
    stats.fixedMainHitBonus += item.fixedMainHitBonus;
    stats.range += multiplier * item.rangeBonus;
    stats.skillDamageMultiplier += multiplier * item.skillDamageBonus;
    AddIfPositive(stats.critChance, item.critChanceBonus, multiplier);
    AddIfPositive(stats.critDamageMultiplier, item.critDamageBonus, multiplier);
    AddIfPositive(stats.bossDamageBonus, item.bossDamageBonus, multiplier);
    bonuses.attack += multiplier * item.damageBonus;
    bonuses.attackSpeed += multiplier * item.attackSpeedBonus;
}

void AddOnHitEffects(HeroStats& stats, const EquipmentDefinition& item, float multiplier)
{
    if (item.burnOnHit)
    {
        // The multiplier strengthens the burn's damage but not its duration. Slows below ignore it
        // altogether.
        RaiseTo(stats.burnDamagePerSecond, multiplier * item.burnDamagePerSecond);
        RaiseTo(stats.burnDuration, item.burnDuration);
    }
    if (item.slowOnHit)
    {
        RaiseTo(stats.slowAmount, item.slowAmount);
        RaiseTo(stats.slowDuration, item.slowDuration);
    }
    if (item.aoeExplosion)
    {
        RaiseTo(stats.aoeRadius, multiplier * item.aoeRadius);
        RaiseTo(stats.aoeDamageMultiplier, multiplier * item.aoeDamageMultiplier);
    }
    AddIfPositive(stats.extraAttackChance, item.extraAttackChance, multiplier);
    AddIfPositive(stats.chainLightningChance, item.chainLightningChance, multiplier);
    // A negative split bonus counts as zero, so an item cannot take projectiles away.
    stats.splitCount += std::max(item.splitBonus, 0);
    // The last item with an interval of at least 1 replaces the value, so here the order of the
    // equipment matters.
    if (item.shockwaveInterval >= 1)
        stats.shockwaveInterval = item.shockwaveInterval;
}

/// The artifact engine plays the effects of these items, so they must not act through the stats as well.
bool HasOwnProc(const EquippedItemPtr& item)
{
    return ArtifactEquipmentRules::IsArtifact(item) || item->Is(EquipmentIds::FrostEmblem);
}

void ApplyPassive(HeroStats& stats, HeroPassiveKind passive, int tier, float attackGrowth)
{
    // Passives grow from the second tier on, so tier 1 adds no steps.
    const int tiersGained = tier - 1;
    const auto steps = static_cast<float>(tiersGained);
    switch (passive)
    {
    case HeroPassiveKind::MultiProjectile:
        stats.splitCount += tiersGained;
        break;
    case HeroPassiveKind::SwordWave:
        // Integer division takes one off the interval for every two tiers gained: at tier 5 an
        // interval of 5 becomes 5 - 4 / 2 = 3, while tier 2 changes nothing.
        stats.shockwaveInterval = std::max(MinShockwaveInterval, stats.shockwaveInterval - tiersGained / 2);
        break;
    case HeroPassiveKind::MeleeSplash:
        stats.aoeRadius += SplashRadiusPerTier * steps;
        stats.aoeDamageMultiplier += SplashDamagePerTier * steps;
        break;
    case HeroPassiveKind::Burning:
        // Burns follow the hero's base attack growth. With 10 per second, a growth of 2 and tier
        // 3, this gives 10 * 2 * 1.24 = 24.8. Burns from items are already in the value and grow
        // too.
        stats.burnDamagePerSecond = stats.burnDamagePerSecond * attackGrowth * (1.0f + BurnPerTier * steps);
        break;
    default:
        break;
    }
}

void ApplyAwakening(HeroStats& stats)
{
    stats.damage *= AwakenedDamageFactor;
    // Dividing the interval raises the rate of attack: 1.0 second becomes 0.8.
    stats.attackInterval /= AwakenedSpeedFactor;
    // These are floors, so a hero with a larger splash keeps it.
    RaiseTo(stats.aoeRadius, AwakenedSplashRadius);
    RaiseTo(stats.aoeDamageMultiplier, AwakenedSplashDamage);
}

} // namespace

int SkillTierAtLevel(int level)
{
    // Levels below 1 count as 1. Level 5 gives 1 + 4 / 2 = 3.
    return std::min(1 + (std::max(level, 1) - 1) / LevelsPerTier, MaxSkillTier);
}

HeroStats Calculate(const HeroDefinition& definition, int level, std::span<const EquippedItemPtr> equipment,
                    const HeroBuffs& buffs, const HeroGrowthBalance& growth)
{
    // std::clamp needs an upper bound no lower than the lower one, so a definition with no levels
    // is treated as having one.
    const int maxLevel = std::max(definition.maxLevel, 1);
    level = std::clamp(level, 1, maxLevel);

    HeroStats stats = definition.baseStats;
    stats.skillDamageMultiplier += buffs.auraSkillDamage;
    // Only items supply this bonus; a value in the definition's base stats is discarded.
    stats.fixedMainHitBonus = 0.0f;
    // Level growth comes before the items, so item range is not scaled by it. Level 5 multiplies
    // the base range by 1 + 0.03 * 4 = 1.12.
    stats.range *= 1.0f + RangePerLevel * static_cast<float>(level - 1);

    GrowthBonuses bonuses{.attack = 0.0f, .attackSpeed = buffs.auraAttackSpeed};
    for (const EquippedItemPtr& item : equipment)
    {
        if (!item || !item->definition)
            continue;
        const float multiplier = ArtifactEquipmentRules::GetStatMultiplier(item);
        AddPlainBonuses(stats, bonuses, *item->definition, multiplier);
        // An item with its own proc still gives its plain bonuses; only its on-hit values are held
        // back.
        if (!HasOwnProc(item))
            AddOnHitEffects(stats, *item->definition, multiplier);
    }

    stats.damage = growth.CalculateAttack(stats.damage, bonuses.attack, level, maxLevel);
    stats.attackInterval = HeroGrowthBalance::CalculateAttackInterval(stats.attackInterval, level, bonuses.attackSpeed);
    // Comes after the items, so the passive adds to or scales what they contributed.
    ApplyPassive(stats, definition.passiveKind, SkillTierAtLevel(level),
                 growth.GetBaseAttackMultiplier(level, maxLevel));
    if (buffs.awakened)
        ApplyAwakening(stats);
    return stats;
}

float PassiveCritChance(HeroPassiveKind passive, int tier)
{
    if (passive != HeroPassiveKind::CriticalStrike)
        return 0.0f;
    // Tier 3 gives 0.25 + 0.04 * 2 = 0.33.
    return CriticalStrikeChance + CriticalStrikeChancePerTier * static_cast<float>(tier - 1);
}

DamageRoll RollDamage(float baseDamage, const HeroStats& stats, float extraCritChance)
{
    // Both chances are summed into a single roll, so one hit draws at most one value and is
    // critical at most once.
    const bool critical = CombatRandom::Roll(stats.critChance + extraCritChance);
    return {critical ? baseDamage * stats.critDamageMultiplier : baseDamage, critical};
}

} // namespace Keepstone::HeroStatRules
