// Which owned base item the quick-buy panel shows under which of the recipe's two materials.
// A plan always spends owned items on its first leaves, so an item bought for the second material would jump to the
// first. This keeps each item in the group where it was last seen, or for which it was bought.
#pragma once

#include "Core/Equipment/EquipmentSynthesisPlan.h"

#include <map>

namespace Keepstone
{

class QuickBuyAllocation
{
public:
    using Node = EquipmentSynthesisPlan::Node;

    /// The memory lasts for as long as the recipe stays the same.
    void UseFor(const SynthesisRecipePtr& recipe);

    /// Group 0 is the recipe's first material and 1 its second.
    void Remember(const EquippedItemPtr& item, size_t group) { materialGroups[item] = group; }

    /// Spreads the plan's owned base items over its leaves, and forgets the items that it no longer uses.
    void Reconcile(const EquipmentSynthesisPlan& plan);

    /// The owned item to show at a node of the plan that was last reconciled, or none.
    EquippedItemPtr DisplayedItem(const Node& node) const;

private:
    SynthesisRecipePtr allocationRecipe;
    std::map<EquippedItemPtr, size_t> materialGroups;
    std::map<const Node*, EquippedItemPtr> displayedMaterials;
};

} // namespace Keepstone
