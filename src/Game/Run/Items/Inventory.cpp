/*
 * Answers which items the player owns, who wears them and how many there are of a kind. FindOwned,
 * CountOwned and the full walk share FindFirst, which sets the search order and skips null
 * entries. Contains, Remove and FindOwnerOf look for the very same pointer and ignore ids.
 */
#include "Game/Run/Items/Inventory.h"

#include "Game/Heroes/HeroUnit.h"
#include "Game/Run/Army/HeroRoster.h"

namespace Keepstone
{

namespace
{

bool EquipmentMatches(const EquipmentDefinitionPtr& actual, const EquipmentDefinitionPtr& expected)
{
    if (!actual || !expected)
        return false;
    // The empty id is ruled out, or two different definitions without an id would pass for the
    // same kind.
    return actual == expected || (!actual->equipmentId.empty() && actual->equipmentId == expected->equipmentId);
}

bool IsSameItem(const EquippedItem& a, const EquippedItem& b)
{
    return &a == &b || (!a.instanceId.IsEmpty() && a.instanceId == b.instanceId);
}

} // namespace

// The result points into the list itself, so it holds only until that list changes. CountOwned
// relies on this to tell one place from another.
template <typename Predicate>
const EquippedItemPtr* Inventory::FindFirst(Predicate matches) const
{
    const auto search = [&matches](const ItemList& items) -> const EquippedItemPtr* {
        const auto found =
            std::ranges::find_if(items, [&](const EquippedItemPtr& item) { return item && matches(item); });
        return found != items.end() ? &*found : nullptr;
    };

    const EquippedItemPtr* found = search(itemInventory);
    for (const Handle<HeroUnit>& hero : heroes.All())
    {
        if (found == nullptr && hero)
            found = search(hero->equipment);
    }
    return found;
}

bool Inventory::Contains(const EquippedItemPtr& item) const
{
    return std::ranges::find(itemInventory, item) != itemInventory.end();
}

void Inventory::Add(EquippedItemPtr item)
{
    if (item)
        itemInventory.push_back(std::move(item));
}

// Taken by value, because a reference into the bag would change under the comparison while the
// erase shifts the entries.
bool Inventory::Remove(EquippedItemPtr item)
{
    return std::erase(itemInventory, item) > 0;
}

void Inventory::ForEachOwned(const std::function<void(const EquippedItemPtr&)>& visit) const
{
    // A predicate that refuses each item keeps the search going to the end, which turns it into a
    // walk.
    FindFirst([&visit](const EquippedItemPtr& item) {
        visit(item);
        return false;
    });
}

ItemList Inventory::Owned() const
{
    ItemList owned;
    ForEachOwned([&owned](const EquippedItemPtr& item) { owned.push_back(item); });
    return owned;
}

HeroUnit* Inventory::FindOwnerOf(const EquippedItemPtr& item) const
{
    for (const Handle<HeroUnit>& hero : heroes.All())
    {
        if (item && hero && std::ranges::find(hero->equipment, item) != hero->equipment.end())
            return hero.Get();
    }
    return nullptr;
}

EquippedItemPtr Inventory::FindOwned(const EquipmentDefinitionPtr& definition, const EquippedItemPtr& excluded) const
{
    const EquippedItemPtr* found = FindFirst([&](const EquippedItemPtr& item) {
        return EquipmentMatches(item->definition, definition) && !(excluded && IsSameItem(*excluded, *item));
    });
    return found != nullptr ? *found : nullptr;
}

int Inventory::CountOwned(const EquipmentDefinitionPtr& definition) const
{
    // The shop asks while the battle is paused, when nothing may allocate: an item counts where it first occurs.
    int count = 0;
    FindFirst([&](const EquippedItemPtr& item) {
        const auto isTwin = [&](const EquippedItemPtr& other) {
            return other->definition == definition && IsSameItem(*item, *other);
        };
        // The address tells whether this is the first place of the item. With id 7 in the bag and
        // a twin of id 7 on a hero, the search for the second ends at the first, so the count is
        // 1.
        if (definition && item->definition == definition && FindFirst(isTwin) == &item)
            ++count;
        return false;
    });
    return count;
}

} // namespace Keepstone
