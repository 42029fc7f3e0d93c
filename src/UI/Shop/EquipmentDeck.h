// The strip along the bottom edge: the unequipped items, four cards to a page, and the buttons that open the shop
// and the recruit page. The cards are rebuilt only when the inventory or the page has changed, and never under a drag.
#pragma once

#include "Core/Data/EquippedItem.h"
#include "UI/Kit/Signature.h"
#include "UI/Shop/ShopWidgetKit.h"

namespace Keepstone
{

class VelmoorSentrelRuntimeShop;

class EquipmentDeck
{
public:
    static constexpr int PageSize = 4;

    /// Between the deck and the panels that open above it.
    static constexpr float PanelGap = 12.0f;

    EquipmentDeck(VelmoorSentrelRuntimeShop& owner, const ShopWidgetKit& widgetKit, WidgetRect& deck);

    WidgetRect& Root() const { return *root; }
    float Top() const { return root->anchoredPosition.y + root->Height(); }

    /// Does nothing for an item that is not in the inventory.
    void TurnToPageOf(const EquippedItemPtr& item);
    void Refresh();

private:
    struct Card
    {
        EquippedItemPtr item;
        Handle<SceneObject> object;
        Handle<SceneObject> selectionMarker; ///< Optional.
    };

    void BuildInventoryRow(WidgetRect& content);
    ButtonWidget& BuildPagerButton(WidgetRect& content, std::string name, std::string_view arrow, float x, int step);
    void BuildPageButtons(WidgetRect& content);

    bool IsShopOpen() const;
    void RefreshDeckLayout(bool empty);
    void RefreshPager(int itemCount);
    void RebuildCards(const ItemList& inventory);
    void AddCard(const EquippedItemPtr& item);
    void ClickCard(const EquippedItemPtr& item);

    VelmoorSentrelRuntimeShop& shop;
    const ShopWidgetKit& kit;
    Handle<WidgetRect> root;
    Handle<WidgetRect> inventoryRoot;
    Handle<WidgetRect> divider;
    Handle<TextLabel> title;
    Handle<TextLabel> inventoryCount;
    Handle<ButtonWidget> previous;
    Handle<ButtonWidget> next;
    Handle<ButtonWidget> openShop;
    Handle<ButtonWidget> openRecruit;
    std::vector<Handle<WidgetRect>> emptyInventorySlots;
    std::vector<Card> inventoryCards;
    int inventoryPage = 0;
    SignatureWatch inventoryHash;
};

} // namespace Keepstone
