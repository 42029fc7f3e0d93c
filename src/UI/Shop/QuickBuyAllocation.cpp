/*
 * Matches the owned base items of a synthesis plan with leaves of the same equipment, preferring
 * the material group where each item was last placed. Reconcile rebuilds both maps from a plan,
 * and DisplayedItem then reads the outcome. The display map is keyed by node address, so a lookup
 * must use nodes of the plan last reconciled.
 */
#include "UI/Shop/QuickBuyAllocation.h"

#include <array>
#include <utility>

namespace Keepstone
{
namespace
{

using Node = QuickBuyAllocation::Node;

bool IsBaseItem(const Node& node)
{
    return node.Definition && node.Definition->category == EquipmentCategory::Base;
}

std::vector<const Node*> BaseLeavesOf(const Node& material)
{
    std::vector<const Node*> leaves = material.Leaves();
    std::erase_if(leaves, [](const Node* leaf) { return !IsBaseItem(*leaf); });
    return leaves;
}

} // namespace

void QuickBuyAllocation::UseFor(const SynthesisRecipePtr& recipe)
{
    if (std::exchange(allocationRecipe, recipe) != recipe)
        materialGroups.clear();
}

void QuickBuyAllocation::Reconcile(const EquipmentSynthesisPlan& plan)
{
    const std::array groups{BaseLeavesOf(*plan.Root().First), BaseLeavesOf(*plan.Root().Second)};
    const auto remembered = std::exchange(materialGroups, {});
    displayedMaterials.clear();

    const auto assign = [&](const Node& source, size_t group) {
        for (const Node* leaf : groups[group])
        {
            // A failed emplace means that the leaf already shows an item, so the search goes on to
            // the next one.
            if (leaf->Definition->equipmentId == source.Definition->equipmentId &&
                displayedMaterials.emplace(leaf, source.Owned).second)
            {
                materialGroups[source.Owned] = group;
                return true;
            }
        }
        return false;
    };

    std::vector<const Node*> owned = BaseLeavesOf(plan.Root());
    std::erase_if(owned, [](const Node* leaf) { return !leaf->Owned; });
    for (const Node* leaf : owned)
    {
        if (const auto memory = remembered.find(leaf->Owned); memory != remembered.end())
            assign(*leaf, memory->second);
    }
    // Newcomers and items that found no free leaf in their old group come second, so they cannot
    // take a leaf from a remembered item. They try group 0 before group 1.
    for (const Node* leaf : owned)
    {
        if (!materialGroups.contains(leaf->Owned) && !assign(*leaf, 0))
            assign(*leaf, 1);
    }
}

EquippedItemPtr QuickBuyAllocation::DisplayedItem(const Node& node) const
{
    if (!IsBaseItem(node))
        return node.Owned;
    const auto displayed = displayedMaterials.find(&node);
    return displayed != displayedMaterials.end() ? displayed->second : nullptr;
}

} // namespace Keepstone
