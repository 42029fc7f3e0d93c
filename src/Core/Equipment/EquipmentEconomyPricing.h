// What items cost in gold: shop prices of base materials plus synthesis fees.
// A quote is all or nothing: a missing, ambiguous or circular recipe, or a sum beyond an int, gives none.
#pragma once

#include "Core/Data/EquippedItem.h"
#include "Core/Data/SynthesisRecipe.h"

#include <optional>
#include <span>
#include <string_view>

namespace Keepstone::EquipmentEconomyPricing
{

inline constexpr std::string_view Version = "equipment-economy-v1.7-regular.2";

/// The price of a recruit once the player owns a hero.
inline constexpr int PaidRecruitPrice = 175;

/// Gold still to pay. The total always fits an int.
struct RemainingCost
{
    int missingMaterialCost = 0;
    int unpaidFees = 0;

    int Total() const { return missingMaterialCost + unpaidFees; }
};

/// The fee of a recipe that is valid, listed, and the only one of its result.
std::optional<int> TryGetSynthesisFee(const SynthesisRecipePtr& recipe, const RecipeList& recipes);

/// The cost of the item's whole recipe tree to a player who owns nothing.
std::optional<int> TryGetTotalAcquisitionCost(const EquipmentDefinitionPtr& definition, const RecipeList& recipes);

/// What the recipe still costs when owned items are used up first, each once, in inventory order.
/// An owned copy of the result itself does not count.
std::optional<RemainingCost> TryGetRemainingCost(const SynthesisRecipePtr& recipe, const RecipeList& recipes,
                                                 std::span<const EquippedItemPtr> inventory);

} // namespace Keepstone::EquipmentEconomyPricing
