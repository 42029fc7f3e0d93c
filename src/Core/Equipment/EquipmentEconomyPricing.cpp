/*
 * Prices an item by walking its recipe tree from the top, with a new Quote for each walk. On the
 * way down an item is covered by an owned copy, bought as a base item, or made from its two
 * materials for a fee. The two public cost functions share this walk and differ in the inventory
 * they start it with: none for the full cost, the player's for what remains. An empty result
 * anywhere below empties the whole quote, so a partial sum is never returned.
 */
#include "Core/Equipment/EquipmentEconomyPricing.h"

#include "Core/Equipment/EquipmentEconomy.h"
#include "Core/Equipment/Gold.h"
#include "Core/Equipment/OwnedMaterials.h"
#include "Core/Equipment/RecipeTree.h"
#include "Core/Equipment/SynthesisFeeTable.h"

namespace Keepstone::EquipmentEconomyPricing
{
namespace
{

/// The only recipe of a synthesized item, found by its id, provided that it is valid.
SynthesisRecipePtr FindRecipe(const EquipmentDefinition& definition, const RecipeList& recipes)
{
    if (definition.category != EquipmentCategory::Synthesized || definition.equipmentId.empty())
        return nullptr;
    SynthesisRecipePtr recipe = FindOnlyRecipe(recipes, [&definition](const EquipmentDefinitionPtr& result) {
        return result->equipmentId == definition.equipmentId;
    });
    return EquipmentEconomy::IsValidRecipe(recipe) ? recipe : nullptr;
}

/// One walk down a recipe tree, using up owned items as it goes.
class Quote
{
public:
    Quote(const RecipeList& allRecipes, std::span<const EquippedItemPtr> inventory)
        : recipes(allRecipes), owned(inventory)
    {
    }

    std::optional<RemainingCost> OfItem(const EquipmentDefinitionPtr& item, const RecipePath* parent)
    {
        if (!SynthesisFeeTable::IsUsable() || !item || item->equipmentId.empty())
            return std::nullopt;
        // Asked before the category, so an owned synthesized item costs nothing and its materials
        // are not visited.
        if (owned.Take(*item))
            return RemainingCost{};
        if (item->category == EquipmentCategory::Base)
            return OfPurchase(*item);
        return OfSynthesis(FindRecipe(*item, recipes), parent);
    }

    std::optional<RemainingCost> OfSynthesis(const SynthesisRecipePtr& recipe, const RecipePath* parent)
    {
        const auto fee = TryGetSynthesisFee(recipe, recipes);
        if (!fee)
            return std::nullopt;
        const RecipePath path{recipe->result, parent};
        if (path.IsCircular())
            return std::nullopt;

        // The first material goes first because both branches draw on the same `owned`: an item
        // taken here is gone for the second.
        const auto first = OfItem(recipe->firstMaterial, &path);
        const auto second = first ? OfItem(recipe->secondMaterial, &path) : std::nullopt;
        // The full sum is tested before the plain additions below.
        if (!second || !TrySumGold({*fee, first->Total(), second->Total()}))
            return std::nullopt;
        // With a fee of 100, an owned first material and a second one bought for 300, this gives
        // 300 for materials and 100 for fees.
        return RemainingCost{first->missingMaterialCost + second->missingMaterialCost,
                             *fee + first->unpaidFees + second->unpaidFees};
    }

private:
    static std::optional<RemainingCost> OfPurchase(const EquipmentDefinition& item)
    {
        // A base item that has an entry in the fee table counts as a contradiction and gets no
        // price.
        const bool hasFee = SynthesisFeeTable::GetFeeKind(item.equipmentId) != SynthesisFeeTable::FeeKind::None;
        if (hasFee || item.price < 0 || item.price % SynthesisFeeTable::PriceStep != 0)
            return std::nullopt;
        return RemainingCost{.missingMaterialCost = item.price};
    }

    const RecipeList& recipes;
    OwnedMaterials owned;
};

} // namespace

std::optional<int> TryGetSynthesisFee(const SynthesisRecipePtr& recipe, const RecipeList& recipes)
{
    // Compares pointers, so an equal copy of a listed recipe gets no fee.
    if (!recipe || !recipe->result || FindRecipe(*recipe->result, recipes) != recipe)
        return std::nullopt;
    return SynthesisFeeTable::TryGetFee(recipe->result->equipmentId);
}

std::optional<int> TryGetTotalAcquisitionCost(const EquipmentDefinitionPtr& definition, const RecipeList& recipes)
{
    const auto cost = Quote(recipes, {}).OfItem(definition, nullptr);
    return cost ? std::optional(cost->Total()) : std::nullopt;
}

std::optional<RemainingCost> TryGetRemainingCost(const SynthesisRecipePtr& recipe, const RecipeList& recipes,
                                                 std::span<const EquippedItemPtr> inventory)
{
    // Owned items could hide a part of the tree that has no price.
    if (!recipe || !TryGetTotalAcquisitionCost(recipe->result, recipes))
        return std::nullopt;
    return Quote(recipes, inventory).OfSynthesis(recipe, nullptr);
}

} // namespace Keepstone::EquipmentEconomyPricing
