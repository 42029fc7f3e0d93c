// The worth of an item in base materials alone, without synthesis fees.
#pragma once

#include "Core/Data/EquippedItem.h"
#include "Core/Data/SynthesisRecipe.h"

#include <optional>

namespace Keepstone::EquipmentUpgradePricing
{

/// Always -1: equipment has no upgrade price.
int GetCost(const EquippedItemPtr& item, const RecipeList& recipes, bool chargeSynthesizedUpgrades);

/// The shop prices of all base items in the recipe tree.
/// None for a missing, ambiguous or circular recipe, a negative price, or a sum beyond an int.
std::optional<int> TryGetBaseMaterialCost(const EquipmentDefinitionPtr& definition, const RecipeList& recipes);

} // namespace Keepstone::EquipmentUpgradePricing
