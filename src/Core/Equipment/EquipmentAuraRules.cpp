/*
 * Tells how strong an aura artifact is at its stage and whether a hero may put one on. The equip
 * check reuses GetHighestStage, reading NoStage as "not worn".
 */
#include "Core/Equipment/EquipmentAuraRules.h"

#include "Core/Equipment/ArtifactEquipmentRules.h"

#include <algorithm>
#include <array>

namespace Keepstone::EquipmentAuraRules
{
namespace
{

/// By artifact stage.
constexpr std::array AttackSpeed{0.10f, 0.125f, 0.15f, 0.20f};
// Both rows follow the artifact stat multipliers: 0.12 times 1.25, 1.5 and 2 gives 0.15, 0.18 and
// 0.24.
constexpr std::array SkillDamage{0.12f, 0.15f, 0.18f, 0.24f};

} // namespace

bool IsAura(std::string_view equipmentId)
{
    return equipmentId == WarHornId || equipmentId == ArcaneBannerId;
}

float GetStrength(std::string_view equipmentId, int stage)
{
    // The stage is checked before it indexes the tables, so NoStage gives strength 0.
    if (!IsAura(equipmentId) || stage < 0 || stage > ArtifactEquipmentRules::MaxStage)
        return 0.0f;
    return equipmentId == WarHornId ? AttackSpeed[stage] : SkillDamage[stage];
}

int GetHighestStage(std::span<const EquippedItemPtr> equipment, std::string_view equipmentId)
{
    if (!IsAura(equipmentId))
        return NoStage;
    // Starts below stage 0, so that a worn aura without experience still differs from none.
    int highest = NoStage;
    for (const EquippedItemPtr& item : equipment)
    {
        if (item && item->Is(equipmentId))
            highest = std::max(highest, ArtifactEquipmentRules::GetStage(item));
    }
    return highest;
}

std::optional<std::string_view> GetEquipRejectionReason(std::span<const EquippedItemPtr> equipment,
                                                        const EquipmentDefinitionPtr& candidate)
{
    if (!candidate)
        return "装备不存在。";
    const auto wears = [equipment](std::string_view id) { return GetHighestStage(equipment, id) != NoStage; };
    // Either aura blocks both kinds, so a second copy of the same one is refused too.
    if (IsAura(candidate->equipmentId) && (wears(WarHornId) || wears(ArcaneBannerId)))
        return ExclusiveEquipReason;
    return std::nullopt;
}

bool CanEquip(std::span<const EquippedItemPtr> equipment, const EquipmentDefinitionPtr& candidate)
{
    return !GetEquipRejectionReason(equipment, candidate);
}

} // namespace Keepstone::EquipmentAuraRules
