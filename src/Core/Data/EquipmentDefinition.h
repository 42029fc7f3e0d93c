// One kind of item. The shop, the recipes and every owned item of the kind share the same object.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Keepstone
{

enum class EquipmentCategory
{
    Base,        ///< Bought in the shop or dropped.
    Synthesized, ///< A recipe's result, artifacts included.
    Core,        ///< Can be neither priced nor made; no built-in item is one.
};

struct EquipmentDefinition
{
    std::string equipmentId; ///< The key of rules, prices, icons and recipes; see EquipmentIds.
    std::string equipmentName;
    EquipmentCategory category = EquipmentCategory::Base;
    int price = 30;
    std::string effectDescription;

    /// What the wearer gains. Damage and range are flat; the other bonuses and the chances are fractions.
    float damageBonus = 0.0f;
    float attackSpeedBonus = 0.0f;
    float rangeBonus = 0.0f;
    float skillDamageBonus = 0.0f;
    float fixedMainHitBonus = 0.0f;
    bool burnOnHit = false;
    float burnDamagePerSecond = 0.0f;
    float burnDuration = 0.0f;
    float extraAttackChance = 0.0f;
    bool slowOnHit = false;
    float slowAmount = 0.0f;
    float slowDuration = 0.0f;
    float critChanceBonus = 0.0f;
    float critDamageBonus = 0.0f;
    float bossDamageBonus = 0.0f;
    float chainLightningChance = 0.0f;
    int splitBonus = 0;
    bool aoeExplosion = false;
    float aoeRadius = 0.0f;
    float aoeDamageMultiplier = 0.0f;
    int shockwaveInterval = 0;

    bool operator==(const EquipmentDefinition&) const = default;
};

using EquipmentDefinitionPtr = std::shared_ptr<EquipmentDefinition>;
using EquipmentList = std::vector<EquipmentDefinitionPtr>;

} // namespace Keepstone
