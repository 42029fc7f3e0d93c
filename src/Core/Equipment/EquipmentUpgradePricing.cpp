/*
 * Adds up the shop prices at the leaves of a recipe tree, recursing through both materials of each
 * synthesized item. Fees and owned items play no part, and one branch without a price leaves the
 * whole item without one.
 */
#include "Core/Equipment/EquipmentUpgradePricing.h"

#include "Core/Equipment/EquipmentEconomy.h"
#include "Core/Equipment/Gold.h"
#include "Core/Equipment/RecipeTree.h"

namespace Keepstone::EquipmentUpgradePricing
{
namespace
{

std::optional<int> SumBasePrices(const RecipePath& path, const RecipeList& recipes)
{
    const EquipmentDefinitionPtr& item = path.item;
    if (item->category == EquipmentCategory::Base)
        return item->price >= 0 ? std::optional(item->price) : std::nullopt;
    // The circle test must come before the recursion, which would otherwise never end on a recipe
    // that leads back to itself.
    if (item->category != EquipmentCategory::Synthesized || path.IsCircular())
        return std::nullopt;

    const SynthesisRecipePtr recipe =
        FindOnlyRecipe(recipes, [&item](const EquipmentDefinitionPtr& result) { return IsSameKind(item, result); });
    if (!EquipmentEconomy::IsValidRecipe(recipe))
        return std::nullopt;

    // A base item that occurs in both branches is counted in each. Branches worth 300 and 400 give
    // 700.
    const auto first = SumBasePrices({recipe->firstMaterial, &path}, recipes);
    const auto second = SumBasePrices({recipe->secondMaterial, &path}, recipes);
    return first && second ? TrySumGold({*first, *second}) : std::nullopt;
}

} // namespace

int GetCost(const EquippedItemPtr&, const RecipeList&, bool)
{
    return -1;
}

std::optional<int> TryGetBaseMaterialCost(const EquipmentDefinitionPtr& definition, const RecipeList& recipes)
{
    return definition ? SumBasePrices({definition}, recipes) : std::nullopt;
}

} // namespace Keepstone::EquipmentUpgradePricing
