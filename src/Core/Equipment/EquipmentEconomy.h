// Turns definitions into owned items and keeps each item's accounts: its identity, what it cost and what it sells for.
// Whatever cannot be made or priced gives no item. `recipes` is always the run's list.
#pragma once

#include "Core/Data/EquippedItem.h"
#include "Core/Data/SynthesisRecipe.h"
#include "Core/Equipment/LuckyCoins.h"

#include <span>
#include <string>

namespace Keepstone::EquipmentEconomy
{

/// The share of an item's total acquisition cost that a sale pays back.
inline constexpr int SellPercent = 65;

/// Starts the ids of a new run from 1.
void ResetInstanceIds();

/// Gives the item the next id if it has none. A numeric id that it already has is never handed out again.
void EnsureIdentity(const EquippedItemPtr& item);

/// Fills `sorted` with the well-formed items, each with an identity, in the order of their ids.
void SortByIdentity(std::span<const EquippedItemPtr> items, ItemList& sorted);

/// Base items only.
EquippedItemPtr CreatePurchased(const EquipmentDefinitionPtr& definition, const RecipeList& recipes);
EquippedItemPtr CreateDropped(const EquipmentDefinitionPtr& definition, const RecipeList& recipes);

/// The recipe's result, from two different items that fit it in either order. The materials are left as they are.
EquippedItemPtr CreateSynthesized(const SynthesisRecipePtr& recipe, const EquippedItemPtr& first,
                                  const EquippedItemPtr& second, const RecipeList& recipes);
bool CanCreateSynthesized(const SynthesisRecipePtr& recipe, const EquippedItemPtr& first, const EquippedItemPtr& second,
                          const RecipeList& recipes);

/// Artifacts are made from synthesized items, and are never a material themselves.
bool IsValidRecipe(const SynthesisRecipePtr& recipe);

/// Depends on the kind of item alone, so a dropped one sells like a bought one. 0 when it cannot be priced.
int GetSellValue(const EquippedItemPtr& item, const RecipeList& recipes);

/// Equipment cannot be upgraded with gold: the cost is always -1 and nothing is ever recorded.
int GetUpgradeCost(const EquippedItemPtr& item, const RecipeList& recipes);
bool CanRecordUpgrade(const EquippedItemPtr& item, int cost);
bool RecordUpgrade(const EquippedItemPtr& item, int cost);

/// The item's bonuses on one line. The multiplier scales all but the fixed main-hit bonus.
std::string GetStatDescription(const EquipmentDefinitionPtr& definition, float multiplier = 1.0f,
                               bool includeFixedMainHitBonus = true);

/// What the item does beyond its stats. Empty for a plain item.
std::string GetProcDescription(const EquipmentDefinitionPtr& definition);

} // namespace Keepstone::EquipmentEconomy
