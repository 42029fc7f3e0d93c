/*
 * Fills one authored card for each item the run sells and handles its purchase. Bind looks the
 * cards up by item id and keeps just the button for Refresh, which compares gold with the price.
 */
#include "UI/Shop/StockPage.h"

#include "Core/Equipment/EquipmentEconomy.h"
#include "Game/Run/GameManager.h"
#include "UI/Shop/VelmoorSentrelRuntimeShop.h"

namespace Keepstone
{
namespace
{

constexpr float IconSize = 38.0f;

} // namespace

void StockPage::Bind()
{
    for (const EquipmentDefinitionPtr& definition : shop.Run().ShopEquipment())
    {
        const SceneObject& card = FindObject(root->Object(), "Stock_" + definition->equipmentId);
        const std::string stats = EquipmentEconomy::GetStatDescription(definition);
        FindLabel(card, "EquipmentName").SetText(definition->equipmentName);
        // Only the first line of the description fits the card's use here. Text without a line
        // break is kept whole, as the search then returns npos and substr takes everything.
        FindLabel(card, "AttributeDescription").SetText(stats.substr(0, stats.find('\n')));
        FindLabel(card, "Price").Print("{} 金币", definition->price);
        ShowSampleIcon(card, definition, IconSize);

        auto& purchase = FindPart<ButtonWidget>(card, "PurchaseButton");
        // The definition is captured by value, so the action keeps its own share of it after the
        // loop has moved on.
        Wire(purchase, [this, definition] { Purchase(definition); });
        cards.push_back({definition, purchase});
    }
}

void StockPage::Refresh()
{
    for (const Card& card : cards)
        card.purchase->interactable = shop.Run().Gold() >= card.definition->price;
}

void StockPage::Purchase(const EquipmentDefinitionPtr& definition)
{
    GameManager& run = shop.Run();
    if (run.GameOver())
        return;
    const size_t countBefore = run.ItemInventory().size();
    run.BuyEquipment(definition);
    // The purchase counts as done when the inventory has grown. Otherwise the selection stays
    // where it was, and the refresh below still runs.
    if (run.ItemInventory().size() > countBefore)
        shop.SelectNewestItem();
    shop.RefreshNow();
}

} // namespace Keepstone
