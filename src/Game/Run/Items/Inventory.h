/// The items that the player owns: those in the bag, and those that the deployed heroes wear.
/// Every search goes through the bag first, then hero by hero in order of deployment, so that worn items are used last.
#pragma once

#include "Core/Data/EquippedItem.h"

#include <functional>

namespace Keepstone
{

class HeroRoster;
class HeroUnit;

class Inventory
{
public:
    explicit Inventory(const HeroRoster& roster) : heroes(roster) {}

    /// The bag, in order of arrival.
    const ItemList& Items() const { return itemInventory; }
    bool Contains(const EquippedItemPtr& item) const;

    /// A missing item is ignored.
    void Add(EquippedItemPtr item);

    /// False when the item was not in the bag.
    bool Remove(EquippedItemPtr item);

    /// The visitor must not move items.
    void ForEachOwned(const std::function<void(const EquippedItemPtr&)>& visit) const;
    ItemList Owned() const;

    /// The hero who wears the item, or null.
    HeroUnit* FindOwnerOf(const EquippedItemPtr& item) const;

    /// The first item of that kind, or of a kind with the same id, that is not `excluded` nor a twin of it by id.
    EquippedItemPtr FindOwned(const EquipmentDefinitionPtr& definition, const EquippedItemPtr& excluded = {}) const;

    /// Items of that very definition. Twins by id count once.
    int CountOwned(const EquipmentDefinitionPtr& definition) const;

private:
    template <typename Predicate>
    const EquippedItemPtr* FindFirst(Predicate matches) const;

    const HeroRoster& heroes;
    ItemList itemInventory;
};

} // namespace Keepstone
