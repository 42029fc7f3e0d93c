// What one type of hero is: its name, level-1 stats, two skills and fallback animation.
#pragma once

#include "Core/Data/HeroStats.h"
#include "Core/Data/HeroTypes.h"
#include "Engine/Base/Color.h"

#include <memory>
#include <string>

namespace Keepstone
{

struct SkillDefinition
{
    std::string skillName;
    std::string description;
    float damageMultiplier = 1.0f; ///< Damage as a multiple of attack.
    float radius = 3.0f;
    int targetCount = 1; ///< Targets or hits, depending on the skill.
    float duration = 0.0f;
};

struct HeroDefinition
{
    std::string heroName;
    HeroType heroType = HeroType::PhantomArcher;
    std::string description;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    HeroStats baseStats;

    /// List prices. A run charges by EquipmentEconomyPricing and HeroGrowthBalance instead.
    int baseCost = 0;
    int secondHeroCost = 175;
    float upgradeBaseCost = 30.0f;

    int maxLevel = 10;
    int maxMana = 8; ///< Mana needed to cast the active skill.
    HeroPassiveKind passiveKind = HeroPassiveKind::MultiProjectile;
    SkillDefinition passiveSkill;
    HeroActiveKind activeKind = HeroActiveKind::PhantomStorm;
    SkillDefinition activeSkill;

    /// Frames found by name, used when the hero animation library has no set for the type.
    bool spriteFacesRight = true;
    bool useCustomAnimation = false;
    std::string idleSpritePrefix;
    std::string attackSpritePrefix;
    int idleFrameCount = 9;
    int attackFrameCount = 17;
    int attackEffectFrame = 0; ///< The attack frame at which the hit is released.
};

using HeroDefinitionPtr = std::shared_ptr<HeroDefinition>;

} // namespace Keepstone
