/*
 * Answers whether an item is in the inventory or on the selected hero and whether that hero can
 * take it, and condenses the state of the run into signatures. Panels compare these to decide
 * whether to rebuild their contents.
 */
#include "UI/Shop/Possessions.h"

#include "Engine/Base/Strings.h"
#include "Game/Heroes/HeroUnit.h"
#include "Game/Run/GameManager.h"

namespace Keepstone
{
namespace
{

constexpr uint32_t ItemListSeed = 17;

bool Holds(const ItemList& items, const EquippedItemPtr& item)
{
    // A null item is never held, even if the list has empty entries.
    return item && std::ranges::find(items, item) != items.end();
}

Signature& FoldItems(Signature& signature, const ItemList& items)
{
    for (const EquippedItemPtr& item : items)
    {
        // Empty entries are folded in as zeros instead of being skipped, so they still count in
        // the signature.
        signature.Fold(item && !item->instanceId.IsEmpty() ? HashString(item->instanceId.View()) : 0u);
        signature.Fold(item ? item->level : 0).Fold(item ? item->artifactExperience : 0);
    }
    return signature;
}

} // namespace

bool IsInInventory(const GameManager& run, const EquippedItemPtr& item)
{
    return Holds(run.ItemInventory(), item);
}

bool IsWornBySelectedHero(const GameManager& run, const EquippedItemPtr& item)
{
    return run.SelectedHero() != nullptr && Holds(run.SelectedHero()->equipment, item);
}

bool CanSelectedHeroEquip(const GameManager& run, const EquippedItemPtr& item)
{
    // The item must not be null once a hero is selected, as its definition is read unchecked; the
    // same holds for EquipRefusal.
    return run.SelectedHero() != nullptr && run.SelectedHero()->CanEquip(item->definition);
}

std::string_view EquipRefusal(const GameManager& run, const EquippedItemPtr& item)
{
    const HeroUnit* hero = run.SelectedHero();
    // An empty result means that the hero can take the item.
    return hero != nullptr ? hero->GetEquipRejectionReason(item->definition).value_or("") : "请先选择要装备的英雄。";
}

Signature SignatureOf(const ItemList& items)
{
    Signature signature(ItemListSeed);
    return FoldItems(signature, items);
}

Signature SignatureOfPossessions(const GameManager& run)
{
    Signature signature = SignatureOf(run.ItemInventory());
    signature.Fold(run.Gold());
    for (const Handle<HeroUnit>& hero : run.Heroes())
    {
        // The selected hero is marked, so a change of selection counts as a change even when
        // nothing has moved. Handles to heroes that are gone are skipped.
        if (hero)
            FoldItems(signature.Fold(hero->Id()), hero->equipment).Fold(hero.Get() == run.SelectedHero());
    }
    for (const EquipmentDefinitionPtr& definition : run.ShopEquipment())
        signature.Fold(definition ? definition->price : 0);
    return signature;
}

} // namespace Keepstone
