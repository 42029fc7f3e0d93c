// The small panel over an inventory card, with the item's stats and buttons to equip and sell it.
// It outlasts the mouse's leaving by a moment, so that the pointer can cross the gap from the card to the buttons.
#pragma once

#include "Core/Data/EquippedItem.h"
#include "UI/Kit/Signature.h"
#include "UI/Shop/ShopWidgetKit.h"

namespace Keepstone
{

class VelmoorSentrelRuntimeShop;

class InventoryTooltip
{
public:
    InventoryTooltip(VelmoorSentrelRuntimeShop& owner, const ShopWidgetKit& kit, WidgetRect& deck);

    bool IsOpen() const { return hoveredItem != nullptr; }

    /// Whether the point is on the tooltip or on its card.
    bool IsUnder(Vec2 screenPoint) const;

    /// Ignored while a page is open or anything is being dragged.
    void Show(const EquippedItemPtr& item, WidgetRect& card);
    void Hide();

    void LeaveCard(const EquippedItemPtr& item);
    void EnterTooltip();
    void LeaveTooltip();

    /// Hides it when its time is up or it may no longer be shown.
    void HideIfDue();
    void Refresh();

private:
    bool CanShow(const EquippedItemPtr& item, const WidgetRect* card) const;
    bool CanUse(const EquippedItemPtr& item) const;
    void HideSoon();
    void Fill();
    void PlaceOverCard();
    void Equip(const EquippedItemPtr& item);
    void Sell(const EquippedItemPtr& item);

    VelmoorSentrelRuntimeShop& shop;
    Handle<WidgetRect> root;
    Handle<TextLabel> hoverName;
    Handle<TextLabel> hoverStats;
    Handle<ButtonWidget> hoverEquip;
    Handle<ButtonWidget> hoverSell;

    EquippedItemPtr hoveredItem;
    Handle<WidgetRect> hoveredCard;
    std::optional<double> hoverHideAt; ///< In unscaled time.
    bool hoverOverCard = false;
    bool hoverOverTooltip = false;
    SignatureWatch possessions;
};

} // namespace Keepstone
