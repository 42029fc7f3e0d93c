// Hands out a player's items as materials: the first that fits, and each at most once.
// Quotes and synthesis plans both draw from it, which is why they agree.
#pragma once

#include "Core/Data/EquippedItem.h"

#include <span>

namespace Keepstone
{

class OwnedMaterials
{
public:
    explicit OwnedMaterials(std::span<const EquippedItemPtr> items) : owned(items) {}

    /// Reserves an item of that id and category. None when none is left.
    EquippedItemPtr Take(const EquipmentDefinition& definition);

    /// The same object, or two objects that carry the same instance id.
    static bool IsSameItem(const EquippedItemPtr& a, const EquippedItemPtr& b);

private:
    std::span<const EquippedItemPtr> owned;
    ItemList taken;
};

} // namespace Keepstone
