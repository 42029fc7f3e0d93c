// How a hero's definition, level, items and buffs add up to its stats, and what its skill tier does for its passive.
#pragma once

#include "Core/Data/EquippedItem.h"
#include "Core/Data/HeroDefinition.h"

#include <span>

namespace Keepstone
{

struct HeroGrowthBalance;

/// What strengthens a hero for a time.
struct HeroBuffs
{
    float auraAttackSpeed = 0.0f;
    float auraSkillDamage = 0.0f;
    bool awakened = false;
};

struct DamageRoll
{
    float damage = 0.0f;
    bool critical = false;
};

namespace HeroStatRules
{

int SkillTierAtLevel(int level);

/// The level is clamped to those that the definition has.
HeroStats Calculate(const HeroDefinition& definition, int level, std::span<const EquippedItemPtr> equipment,
                    const HeroBuffs& buffs, const HeroGrowthBalance& growth);

/// The critical chance that a passive adds to the hero's stats when it rolls.
float PassiveCritChance(HeroPassiveKind passive, int tier);

/// Draws one value from the combat stream, or none when there is no critical chance.
DamageRoll RollDamage(float baseDamage, const HeroStats& stats, float extraCritChance = 0.0f);

} // namespace HeroStatRules
} // namespace Keepstone
