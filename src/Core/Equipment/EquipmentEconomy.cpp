/*
 * Creates owned items and keeps the gold recorded on them. Bought, dropped and synthesized items
 * each pass their own checks and then meet in Create, which fills in the costs and gives the item
 * an id from one shared counter. For synthesis, a single calculation both decides whether the
 * materials fit and yields the gold invested. The counter is plain global state without a lock.
 */
#include "Core/Equipment/EquipmentEconomy.h"

#include "Core/Equipment/ArtifactEquipmentRules.h"
#include "Core/Equipment/EquipmentEconomyPricing.h"
#include "Core/Equipment/EquipmentUpgradePricing.h"
#include "Core/Equipment/Gold.h"
#include "Core/Equipment/OwnedMaterials.h"
#include "Core/Equipment/RecipeTree.h"
#include "Engine/Base/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>

namespace Keepstone::EquipmentEconomy
{
namespace
{

/// The last id handed out. Unsigned, so that there is room above any signed id that an item may bring along.
std::uint64_t nextInstanceId = 0;

EquippedItemPtr Create(const EquipmentDefinitionPtr& definition, const RecipeList& recipes, int purchasePrice,
                       int actualInvested)
{
    // The cost is settled before the item exists, so a failed creation returns null without using
    // up an id.
    const auto baseCost = EquipmentUpgradePricing::TryGetBaseMaterialCost(definition, recipes);
    if (!baseCost)
        return nullptr;

    const auto item = std::make_shared<EquippedItem>();
    item->definition = definition;
    item->purchasePrice = purchasePrice;
    item->upgradeBaseCost = *baseCost;
    item->actualInvested = actualInvested;
    EnsureIdentity(item);
    return item;
}

bool IsBase(const EquipmentDefinitionPtr& definition)
{
    return definition && definition->category == EquipmentCategory::Base;
}

// A negative investment marks an item whose accounts cannot be carried over into a result.
bool IsUsableMaterial(const EquippedItemPtr& item)
{
    return item && item->definition && item->actualInvested >= 0;
}

bool FitsInOrder(const SynthesisRecipe& recipe, const EquippedItem& first, const EquippedItem& second)
{
    return IsSameKind(first.definition, recipe.firstMaterial) && IsSameKind(second.definition, recipe.secondMaterial);
}

// The gold that the result will carry, or nothing when the synthesis is not allowed.
// CanCreateSynthesized and CreateSynthesized both ask here, so they agree on the materials.
std::optional<int> TryGetSynthesizedInvestment(const SynthesisRecipePtr& recipe, const EquippedItemPtr& first,
                                               const EquippedItemPtr& second, const RecipeList& recipes)
{
    const auto fee = EquipmentEconomyPricing::TryGetSynthesisFee(recipe, recipes);
    // One item may not serve as both materials, even when the recipe names the same kind twice;
    // its investment would be counted double.
    if (!fee || !IsUsableMaterial(first) || !IsUsableMaterial(second) || OwnedMaterials::IsSameItem(first, second))
        return std::nullopt;
    // The player may offer the materials in either order.
    if (!FitsInOrder(*recipe, *first, *second) && !FitsInOrder(*recipe, *second, *first))
        return std::nullopt;
    // The result must itself have a price: GetSellValue works from its acquisition cost, and
    // Create would return null without its base material cost.
    if (!EquipmentEconomyPricing::TryGetTotalAcquisitionCost(recipe->result, recipes) ||
        !EquipmentUpgradePricing::TryGetBaseMaterialCost(recipe->result, recipes))
        return std::nullopt;
    // Materials with 100 and 0 invested and a fee of 20 give a result with 120.
    return TrySumGold({first->actualInvested, second->actualInvested, *fee});
}

} // namespace

// Numbering restarts at 1, so an id given earlier can come up again unless its item has passed
// through EnsureIdentity since the reset.
void ResetInstanceIds()
{
    nextInstanceId = 0;
}

// Gives an item without an id the next number. An item that already has one keeps it, and the
// counter moves up past it so that later ids do not collide.
void EnsureIdentity(const EquippedItemPtr& item)
{
    if (!item)
        return;
    if (item->instanceId.IsEmpty())
    {
        // The fixed width makes text order the order of creation.
        item->instanceId = fmt::format("{:020}", ++nextInstanceId);
        return;
    }

    // With the counter at 7, an item numbered 42 makes the next new id 43. Text that is not a
    // number compares as false and leaves the counter alone.
    if (const auto number = ParseNumber<std::int64_t>(item->instanceId.View()); number > 0)
        nextInstanceId = std::max(nextInstanceId, static_cast<std::uint64_t>(*number));
}

// Inserts each item at its place by id, leaving out null items and those without a definition. The
// output is cleared first, so items must not be a view of sorted.
void SortByIdentity(std::span<const EquippedItemPtr> items, ItemList& sorted)
{
    sorted.clear();
    for (const EquippedItemPtr& item : items)
    {
        if (!item || !item->definition)
            continue;
        // The id has to exist before the search below compares it.
        EnsureIdentity(item);
        // The upper bound puts items with equal ids in the order in which they came.
        sorted.insert(std::ranges::upper_bound(sorted, item->instanceId, {}, &EquippedItem::instanceId), item);
    }
}

EquippedItemPtr CreatePurchased(const EquipmentDefinitionPtr& definition, const RecipeList& recipes)
{
    // The price is recorded twice, as what was paid for this item and as the start of its
    // investment.
    return IsBase(definition) ? Create(definition, recipes, definition->price, definition->price) : nullptr;
}

EquippedItemPtr CreateDropped(const EquipmentDefinitionPtr& definition, const RecipeList& recipes)
{
    // Nothing was paid, so a dropped material adds no gold to the investment of what is made from
    // it.
    return IsBase(definition) ? Create(definition, recipes, 0, 0) : nullptr;
}

EquippedItemPtr CreateSynthesized(const SynthesisRecipePtr& recipe, const EquippedItemPtr& first,
                                  const EquippedItemPtr& second, const RecipeList& recipes)
{
    const auto investment = TryGetSynthesizedInvestment(recipe, first, second, recipes);
    return investment ? Create(recipe->result, recipes, 0, *investment) : nullptr;
}

bool CanCreateSynthesized(const SynthesisRecipePtr& recipe, const EquippedItemPtr& first, const EquippedItemPtr& second,
                          const RecipeList& recipes)
{
    return TryGetSynthesizedInvestment(recipe, first, second, recipes).has_value();
}

// The result must be of the synthesized category. An artifact is made from two synthesized items,
// any other result also from base items, and an artifact is never a material.
bool IsValidRecipe(const SynthesisRecipePtr& recipe)
{
    if (!recipe || !recipe->result || recipe->result->category != EquipmentCategory::Synthesized)
        return false;

    const bool makesArtifact = ArtifactEquipmentRules::IsArtifact(recipe->result);
    const auto isAllowed = [makesArtifact](const EquipmentDefinitionPtr& material) {
        if (!material || ArtifactEquipmentRules::IsArtifact(material))
            return false;
        return material->category == EquipmentCategory::Synthesized || (!makesArtifact && IsBase(material));
    };
    return isAllowed(recipe->firstMaterial) && isAllowed(recipe->secondMaterial);
}

int GetSellValue(const EquippedItemPtr& item, const RecipeList& recipes)
{
    if (!item)
        return 0;
    // Based on the full cost of acquiring the kind, not on the gold spent, so a dropped item sells
    // for as much as a bought one. The 64-bit type keeps the product with the percentage from
    // overflowing, and the division drops fractions of a coin.
    const std::int64_t cost =
        EquipmentEconomyPricing::TryGetTotalAcquisitionCost(item->definition, recipes).value_or(0);
    return static_cast<int>(cost * SellPercent / 100);
}

int GetUpgradeCost(const EquippedItemPtr& item, const RecipeList& recipes)
{
    return EquipmentUpgradePricing::GetCost(item, recipes, false);
}

bool CanRecordUpgrade(const EquippedItemPtr&, int)
{
    return false;
}

bool RecordUpgrade(const EquippedItemPtr&, int)
{
    return false;
}

} // namespace Keepstone::EquipmentEconomy
