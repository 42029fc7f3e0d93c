/// What the player can do with single items: buy, equip, take off and sell them.
/// An item loses its runes and focus whenever it changes place.
#pragma once

#include "Core/Data/EquippedItem.h"
#include "Core/Data/SynthesisRecipe.h"

#include <span>

namespace Keepstone
{

class EquipmentAuras;
class HeroUnit;
class RunWorld;

class ItemCommands
{
public:
    ItemCommands(RunWorld& runWorld, EquipmentAuras& equipmentAuras) : world(runWorld), auras(equipmentAuras) {}

    /// Silently ignores what the shop does not sell, and anything after the run.
    void Buy(const EquipmentDefinitionPtr& definition);

    /// Each buys everything or is refused.
    bool TryBuyMissingMaterial(const EquipmentDefinitionPtr& definition, int count);
    bool TryQuickBuyRecipeMaterials(const SynthesisRecipePtr& recipe);

    /// Onto the selected hero. Its reason for refusing the item is shown as a toast.
    void EquipFromInventory(EquippedItemPtr item);

    /// False when the hero does not wear the item.
    bool Unequip(HeroUnit* owner, EquippedItemPtr item);

    /// From the selected hero or from the inventory. What another hero wears cannot be sold.
    void Sell(EquippedItemPtr item);

private:
    bool TryBuyAll(std::span<const MissingMaterial> materials);

    RunWorld& world;
    EquipmentAuras& auras;
};

} // namespace Keepstone
