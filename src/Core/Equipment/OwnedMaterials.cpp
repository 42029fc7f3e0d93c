/*
 * Walks the owned items in order and reserves the first match that is not yet taken, comparing
 * identities instead of removing anything from the list.
 */
#include "Core/Equipment/OwnedMaterials.h"

#include <algorithm>

namespace Keepstone
{

EquippedItemPtr OwnedMaterials::Take(const EquipmentDefinition& definition)
{
    for (const EquippedItemPtr& item : owned)
    {
        if (!item || !item->Is(definition.equipmentId) || item->definition->category != definition.category)
            continue;
        if (std::ranges::none_of(taken, [&item](const EquippedItemPtr& other) { return IsSameItem(item, other); }))
            return taken.emplace_back(item);
    }
    return nullptr;
}

bool OwnedMaterials::IsSameItem(const EquippedItemPtr& a, const EquippedItemPtr& b)
{
    // Two empty ids prove nothing, so such items match only as the same object.
    return a && b && (a == b || (!a->instanceId.IsEmpty() && a->instanceId == b->instanceId));
}

} // namespace Keepstone
