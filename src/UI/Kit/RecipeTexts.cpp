/*
 * Turns the quotes of the pricing classes and the state of the run into the texts shown for a
 * recipe. Quotes arrive as optionals, and a missing one yields an invalid-quote message instead of
 * a number. The status text tests price, gold, materials and the run's own verdict in that order,
 * and the first obstacle decides the wording.
 */
#include "UI/Kit/RecipeTexts.h"

#include "Core/Equipment/ArtifactEquipmentRules.h"
#include "Core/Equipment/EquipmentEconomyPricing.h"
#include "Core/Equipment/EquipmentUpgradePricing.h"
#include "Game/Run/GameManager.h"

#include <fmt/core.h>

namespace Keepstone
{
namespace
{

constexpr const char* NoQuote = "配方报价无效，暂不能合成";

} // namespace

std::string GetRecipeCraftLabel(const SynthesisRecipePtr& recipe, const RecipeList& recipes)
{
    const std::optional<int> fee = EquipmentEconomyPricing::TryGetSynthesisFee(recipe, recipes);
    if (!fee)
        return "报价无效";
    return *fee == 0 ? "合成 · 免费" : fmt::format("合成 · {}金币", *fee);
}

std::string GetRecipeCraftStatus(const GameManager* run, const SynthesisRecipePtr& recipe)
{
    // Having no run counts as having no quote, so the return below also guards every later use of
    // the run.
    const std::optional<int> fee =
        run != nullptr ? EquipmentEconomyPricing::TryGetSynthesisFee(recipe, run->SynthesisRecipes()) : std::nullopt;
    if (!fee)
        return NoQuote;

    const bool ownsMaterials = run->TryGetSynthesisMaterials(recipe).has_value();
    // Widened to 64 bits before subtracting. A fee of 300 with 180 gold leaves 120 to find;
    // missing materials are then named in the same text.
    if (const int64_t shortfall = int64_t{*fee} - run->Gold(); shortfall > 0)
        return fmt::format("{}制作费不足，还差 {} 金币", ownsMaterials ? "" : "材料不足；", shortfall);
    if (!ownsMaterials)
        return "材料不足 · 点击此处购买缺少材料";
    // The run can still refuse although gold and materials suffice, which gets a general message.
    return run->CanSynthesize(recipe) ? "材料齐全 · 合成后进入背包" : "合成暂不可用，请检查材料与账目";
}

std::string GetRecipeCostReference(const SynthesisRecipePtr& recipe, const RecipeList& recipes)
{
    // The result is dereferenced for its quotes and its artifact wording, so both pointers are
    // checked first.
    if (!recipe || !recipe->result)
        return NoQuote;
    const std::optional<int> materials = EquipmentUpgradePricing::TryGetBaseMaterialCost(recipe->result, recipes);
    const std::optional<int> fee = EquipmentEconomyPricing::TryGetSynthesisFee(recipe, recipes);
    const std::optional<int> total = EquipmentEconomyPricing::TryGetTotalAcquisitionCost(recipe->result, recipes);
    // One missing quote drops the whole text, so a partial breakdown never appears.
    if (!materials || !fee || !total)
        return NoQuote;
    return fmt::format("材料成本 {} · {} {} 金币\n从零总成本 {} 金币（参考，不另扣）", *materials,
                       ArtifactEquipmentRules::IsArtifact(recipe->result) ? "神器制作费" : "合成费", *fee, *total);
}

std::string GetRecipeRemainingCost(const SynthesisRecipePtr& recipe, const RecipeList& recipes,
                                   const ItemList& inventory)
{
    const auto cost = EquipmentEconomyPricing::TryGetRemainingCost(recipe, recipes, inventory);
    if (!cost)
        return "剩余费用报价无效";
    return fmt::format("还需现金 {} 金币（缺料 {}＋制作费 {}）", cost->Total(), cost->missingMaterialCost,
                       cost->unpaidFees);
}

} // namespace Keepstone
