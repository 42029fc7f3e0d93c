// The two aura artifacts, which strengthen their wearer and its nearest teammates.
#pragma once

#include "Core/Data/EquipmentIds.h"
#include "Core/Data/EquippedItem.h"

#include <optional>
#include <span>
#include <string_view>

namespace Keepstone::EquipmentAuraRules
{

inline constexpr std::string_view WarHornId = EquipmentIds::ArcaneLens;           ///< Raises attack speed.
inline constexpr std::string_view ArcaneBannerId = EquipmentIds::AfflictionPrism; ///< Raises skill damage.
inline constexpr float Radius = 6.0f;
inline constexpr int MaxOtherTargets = 2;
inline constexpr int NoStage = -1;
inline constexpr std::string_view ExclusiveEquipReason = "每位英雄限装备1件光环神器。";

bool IsAura(std::string_view equipmentId);

/// The aura's bonus as a fraction. 0 for another id or a stage outside 0 to 3.
float GetStrength(std::string_view equipmentId, int stage);

/// The highest stage among the worn items of that aura, or NoStage.
int GetHighestStage(std::span<const EquippedItemPtr> equipment, std::string_view equipmentId);

/// Why a hero who wears the equipment may not add the candidate, in the player's words. None when it may.
std::optional<std::string_view> GetEquipRejectionReason(std::span<const EquippedItemPtr> equipment,
                                                        const EquipmentDefinitionPtr& candidate);
bool CanEquip(std::span<const EquippedItemPtr> equipment, const EquipmentDefinitionPtr& candidate);

} // namespace Keepstone::EquipmentAuraRules
