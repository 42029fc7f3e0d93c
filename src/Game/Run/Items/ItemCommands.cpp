/*
 * Carries out the player's purchases, sales and changes of equipment. Each command checks first
 * and moves gold or items only afterwards, then records the trade or refreshes what depends on
 * worn items. Both bulk purchases meet in TryBuyAll, which checks the whole sum and then calls Buy
 * for each copy. Equipping and selling act on the selected hero, while Unequip is told the owner.
 */
#include "Game/Run/Items/ItemCommands.h"

#include "Core/Equipment/EquipmentEconomy.h"
#include "Game/Artifacts/ArtifactCombatSystem.h"
#include "Game/Heroes/HeroUnit.h"
#include "Game/Presentation/EquipmentPresenter.h"
#include "Game/Presentation/UiCues.h"
#include "Game/Run/Army/EquipmentAuras.h"
#include "Game/Run/Items/MissingMaterials.h"
#include "Game/Run/RunWorld.h"

#include <fmt/core.h>

namespace Keepstone
{

void ItemCommands::Buy(const EquipmentDefinitionPtr& definition)
{
    if (world.state.GameOver() || !world.content.IsForSale(definition) || definition->price < 0)
        return;

    const int price = definition->price;
    if (!world.treasury.CanAfford(price))
    {
        DenyUiAction();
        return;
    }

    // The item is created before the gold is spent, so a failed creation costs nothing.
    EquippedItemPtr item = EquipmentEconomy::CreatePurchased(definition, world.content.synthesisRecipes);
    if (!item)
        return;

    world.treasury.Spend(price);
    world.inventory.Add(std::move(item));
    world.RecordEconomy("buy-equipment " + definition->equipmentId, -price);
    world.LogFinalWaveAction(
        fmt::format("bought {} for {} gold; balance {}", definition->equipmentName, price, world.treasury.Gold()));
    PlayUiCue(VelmoorUiSound::Trade);
}

bool ItemCommands::TryBuyMissingMaterial(const EquipmentDefinitionPtr& definition, int count)
{
    if (count <= 0 || !world.content.IsForSale(definition))
        return DenyUiAction();
    return TryBuyAll(std::array{MissingMaterial{definition, count}});
}

bool ItemCommands::TryQuickBuyRecipeMaterials(const SynthesisRecipePtr& recipe)
{
    const auto missing = FindMissingMaterials(recipe, world.content.synthesisRecipes, world.inventory.Owned());
    if (!missing)
        return DenyUiAction();
    // A recipe that lacks nothing counts as a success and spends nothing.
    return missing->empty() || TryBuyAll(*missing);
}

void ItemCommands::EquipFromInventory(EquippedItemPtr item)
{
    HeroUnit* hero = world.heroes.Selected();
    if (hero == nullptr || !item)
        return;
    auras.Refresh();
    if (!world.inventory.Contains(item))
        return;

    if (const std::optional<std::string_view> reason = hero->GetEquipRejectionReason(item->definition))
    {
        world.toast.Show(std::string(*reason));
        DenyUiAction();
        return;
    }

    EquipmentEconomy::EnsureIdentity(item);
    world.Artifacts().ClearUnconsumed(item);
    // The item leaves the bag before the hero gets it, so it is never in both lists. Stats and
    // auras follow once the hero's list is complete.
    world.inventory.Remove(item);
    hero->equipment.push_back(item);
    hero->RecalculateStats();
    auras.Refresh();

    world.EquipmentVfx().Equipped(*hero, item);
    world.toast.Show(hero->def->heroName + " 装备 " + item->definition->equipmentName);
    world.RecordEconomy("equip " + item->definition->equipmentId + " on " + hero->def->heroName, 0);
    PlayUiCue(VelmoorUiSound::Place);
}

bool ItemCommands::Unequip(HeroUnit* owner, EquippedItemPtr item)
{
    if (!world.ReturnEquipmentToInventory(owner, std::move(item)))
        return false;
    owner->RecalculateStats();
    auras.Refresh();
    return true;
}

void ItemCommands::Sell(EquippedItemPtr item)
{
    if (!item || !item->definition)
        return;

    HeroUnit* hero = world.heroes.Selected();
    // The selected hero is tried first, then the bag. An item that another hero wears is in
    // neither place, so it is not sold and earns nothing.
    const bool wasWorn = hero != nullptr && hero->RemoveEquippedItem(item);
    if (!wasWorn && !world.inventory.Remove(item))
        return;

    const int value = EquipmentEconomy::GetSellValue(item, world.content.synthesisRecipes);
    world.Artifacts().ClearUnconsumed(item);
    world.treasury.Earn(value);
    world.RecordEconomy("sell-equipment " + item->definition->equipmentId, value);
    PlayUiCue(VelmoorUiSound::Trade);
}

bool ItemCommands::TryBuyAll(std::span<const MissingMaterial> materials)
{
    // The sum is checked as a whole, so a purse that is too small buys nothing instead of a part.
    // Three items at 40 and two at 25 need 170, and 169 gold is refused. It is 64 bits wide
    // because count times price may exceed an int, and a negative price counts as 0 so that it
    // cannot lower the sum. Each entry must have a definition.
    int64_t total = 0;
    for (const MissingMaterial& material : materials)
        total += int64_t{material.count} * std::max(material.definition->price, 0);
    if (world.state.GameOver() || !world.treasury.CanAfford(total))
        return DenyUiAction();

    for (const MissingMaterial& material : materials)
    {
        // Buy takes the price of each copy itself, so the total is not spent here.
        for (int copy = 0; copy < material.count; ++copy)
            Buy(material.definition);
    }
    return true;
}

} // namespace Keepstone
