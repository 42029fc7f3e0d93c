// How a hero's attack, attack speed and upgrade price grow with its level.
#pragma once

#include "Core/Data/Validation.h"

namespace Keepstone
{

class Fields;

struct HeroGrowthBalance
{
    static constexpr int DefaultMaxLevel = 10;
    static constexpr int NoUpgrade = -1;

    /// The growth of a run that has no balance configuration.
    static const HeroGrowthBalance Default;

    /// Multipliers at the top level; both grow geometrically from 1 at level 1.
    float baseAttackAtMaxLevel = 48.0f;
    float equipmentAttackAtMaxLevel = 6.0f;

    float upgradeFirstCost = 40.0f;
    float upgradeCostRatio = 1.45f;
    int upgradeCostRounding = 5; ///< Prices are rounded up to a multiple of this.

    /// 0 at level 1, 1 at the top level and beyond.
    static float GetProgress(int level, int maxLevel);

    float GetBaseAttackMultiplier(int level, int maxLevel) const;
    float GetEquipmentAttackMultiplier(int level, int maxLevel) const;
    float CalculateAttack(float baseAttack, float equipmentAttack, int level, int maxLevel) const;

    /// Seconds between basic attacks.
    static float CalculateAttackInterval(float baseInterval, int level, float equipmentSpeedBonus);

    /// The gold price of the next level, or NoUpgrade.
    int GetUpgradeCost(int currentLevel, int maxLevel) const;

    Validation Validate() const;

    void Describe(Fields& fields);
};

} // namespace Keepstone
