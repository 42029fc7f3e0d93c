/*
 * Turns a hero's level into attack multipliers, an attack interval and an upgrade price, and
 * checks the tuning behind them. Both attack multipliers raise their top-level value to the power
 * of GetProgress, which is what makes them grow geometrically from 1. Prices grow by a fixed ratio
 * per level and are then rounded up. Validate runs the same price function over each step below
 * DefaultMaxLevel, so it judges the rounded prices that are charged.
 */
#include "Core/Balance/HeroGrowthBalance.h"

#include "Engine/Base/Math.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Keepstone
{
namespace
{

constexpr float AttackSpeedPerLevel = 0.03f;
// Keeps the divisor positive when an equipment penalty reaches -1 or lower.
constexpr float LowestSpeedFactor = 0.01f;
constexpr int LargestSetting = 1000000;
constexpr float LargestCostRatio = 10.0f;
constexpr int LargestAmount = std::numeric_limits<int>::max();

} // namespace

// Initialised at compile time, so code that runs during static initialisation can already read it.
constinit const HeroGrowthBalance HeroGrowthBalance::Default;

float HeroGrowthBalance::GetProgress(int level, int maxLevel)
{
    // A single level leaves no span to divide by.
    if (maxLevel <= 1)
        return 0.0f;
    // Level 4 of 10 gives 3 / 9, a third of the way.
    return static_cast<float>(Clamp(level, 1, maxLevel) - 1) / static_cast<float>(maxLevel - 1);
}

float HeroGrowthBalance::GetBaseAttackMultiplier(int level, int maxLevel) const
{
    // With 48 at the top, level 4 of 10 gives 48^(1/3), about 3.63.
    return std::pow(baseAttackAtMaxLevel, GetProgress(level, maxLevel));
}

float HeroGrowthBalance::GetEquipmentAttackMultiplier(int level, int maxLevel) const
{
    return std::pow(equipmentAttackAtMaxLevel, GetProgress(level, maxLevel));
}

float HeroGrowthBalance::CalculateAttack(float baseAttack, float equipmentAttack, int level, int maxLevel) const
{
    return GetBaseAttackMultiplier(level, maxLevel) * baseAttack +
           GetEquipmentAttackMultiplier(level, maxLevel) * equipmentAttack;
}

float HeroGrowthBalance::CalculateAttackInterval(float baseInterval, int level, float equipmentSpeedBonus)
{
    // Speed grows linearly, unlike attack: level 10 gives 1 + 0.03 * 9 = 1.27.
    const float levelSpeed = 1.0f + AttackSpeedPerLevel * static_cast<float>(std::max(level, 1) - 1);
    return baseInterval / levelSpeed / std::max(1.0f + equipmentSpeedBonus, LowestSpeedFactor);
}

int HeroGrowthBalance::GetUpgradeCost(int currentLevel, int maxLevel) const
{
    if (currentLevel < 1 || currentLevel >= maxLevel || upgradeCostRounding < 1 ||
        !IsFinitePositive(upgradeFirstCost) || !IsFinitePositive(upgradeCostRatio))
        return NoUpgrade;

    // With the defaults, level 2 costs 40 * 1.45 = 58, which rounds up to 60.
    const double exact = std::pow(double{upgradeCostRatio}, currentLevel - 1) * double{upgradeFirstCost};
    const double cost = std::ceil(exact / upgradeCostRounding) * upgradeCostRounding;
    // The range test comes before the cast, because converting a double that does not fit an int
    // is undefined.
    return cost > 0.0 && cost <= LargestAmount ? static_cast<int>(cost) : NoUpgrade;
}

Validation HeroGrowthBalance::Validate() const
{
    if (!IsInRange(baseAttackAtMaxLevel, 1.0f, LargestSetting) ||
        !IsInRange(equipmentAttackAtMaxLevel, 1.0f, LargestSetting))
        return Validation::Invalid("heroGrowth attack multipliers must be finite and between 1 and 1000000");

    if (!IsFinitePositive(upgradeFirstCost) || upgradeFirstCost > LargestSetting ||
        !IsInRange(upgradeCostRatio, 1.0f, LargestCostRatio) || !IsInRange(upgradeCostRounding, 1, LargestSetting))
        return Validation::Invalid("heroGrowth upgrade cost, ratio, or rounding is outside its supported range");

    // The sum is 64-bit and checked at each step, so it cannot wrap before the limit is noticed.
    std::int64_t total = 0;
    for (int level = 1; level < DefaultMaxLevel; ++level)
    {
        const int cost = GetUpgradeCost(level, DefaultMaxLevel);
        total += cost;
        if (cost == NoUpgrade || total > LargestAmount)
            return Validation::Invalid("heroGrowth upgrade costs exceed the supported gold ledger range");
    }
    return Validation::Valid();
}

} // namespace Keepstone
