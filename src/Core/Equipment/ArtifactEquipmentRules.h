// How artifacts grow: experience gives a level (1 to 4) and a stage (level - 1), which scale the item's stats and
// unlock its skill. Any other item, and a missing one, is level 1, stage 0. Also the texts that describe the growth.
#pragma once

#include "Core/Data/EquippedItem.h"

#include <array>
#include <string>
#include <string_view>

namespace Keepstone::ArtifactEquipmentRules
{

inline constexpr int MaxExperience = 800;
inline constexpr int MaxLevel = 4;
inline constexpr int MaxStage = MaxLevel - 1;
inline constexpr std::string_view IconResourceFolder = "UI/EquipmentIcons/";

/// By stage: the total experience at which it begins, and the factor on the item's stats.
inline constexpr std::array<int, MaxLevel> Thresholds{0, 40, 250, MaxExperience};
inline constexpr std::array<float, MaxLevel> Multipliers{1.0f, 1.25f, 1.5f, 2.0f};

bool IsArtifact(const EquippedItemPtr& item);
bool IsArtifact(const EquipmentDefinitionPtr& definition);

/// From the item's experience; its stored level is not read.
int GetLevel(const EquippedItemPtr& item);
int GetStage(const EquippedItemPtr& item);
float GetStatMultiplier(const EquippedItemPtr& item);

/// The total experience at which a level begins, the level clamped to 1 to MaxLevel.
int GetExperienceThreshold(int level);

/// The total experience of the item's next level; MaxExperience at the top.
int GetNextExperience(const EquippedItemPtr& item);

/// The chance that the item's effect procs on a captured hit, at any stage. 0 for an item without one.
float GetProcChance(const EquipmentDefinitionPtr& definition);
float GetProcChance(std::string_view equipmentId);

/// Grants an artifact experience, up to MaxExperience. Returns whether its level rose.
bool AddExperience(const EquippedItemPtr& item, int amount);

/// The stage and the way to the next. Empty for other items.
std::string GetProgressLabel(const EquippedItemPtr& item);

/// The text of tooltips and the detail view, for any item.
std::string GetDescription(const EquippedItemPtr& item);

/// The item's stat line at its present level.
std::string GetStatDescription(const EquippedItemPtr& item);

/// An artifact's stats and what each stage adds. Empty for other items.
std::string GetCatalogDescription(const EquipmentDefinitionPtr& definition);
std::string GetGrowthDescription(const EquipmentDefinitionPtr& definition);

/// An aura's strength at a stage, and whom it reaches. Empty for other ids.
std::string GetAuraDescription(std::string_view id, int stage);

/// What a stage adds to the one before.
std::string GetStageUnlockDescription(std::string_view id, int stage);

/// What the item does at a stage, in short.
std::string GetStageDescription(std::string_view id, int stage);

} // namespace Keepstone::ArtifactEquipmentRules
