/*
 * Holds one hovered item and its card, and keeps the panel open while the pointer is over either
 * of them. Two flags record where the pointer is; when both are false a deadline is set, which
 * takes effect only when HideIfDue or Refresh is next called. A null hoveredItem is the closed
 * state, and Hide clears everything that Show has set. Text and layout are rebuilt only after the
 * signature of the possessions changes, while the position is set at each Refresh. The buttons
 * test the rules again at the click and close the panel before they change the run.
 */
#include "UI/Shop/InventoryTooltip.h"

#include "Core/Equipment/ArtifactEquipmentRules.h"
#include "Engine/Base/Clock.h"
#include "Engine/Widgets/WidgetRayCast.h"
#include "Game/Run/GameManager.h"
#include "UI/Shop/EquipmentDeck.h"
#include "UI/Shop/ItemDrag.h"
#include "UI/Shop/Possessions.h"
#include "UI/Shop/VelmoorSentrelRuntimeShop.h"

namespace Keepstone
{
namespace
{

constexpr double HideDelay = 0.15;
constexpr float Width = 360.0f;
constexpr float Margin = 26.0f;
constexpr float TextWidth = Width - 2.0f * Margin;
constexpr float ButtonWidth = 148.0f;
constexpr float SmallestStatsHeight = 24.0f;
constexpr float CanvasMargin = 12.0f;

// Touch events are passed over, so a finger on the panel neither holds it open nor starts its
// deadline.
class VelmoorSentrelInventoryTooltipHover final : public Component, public HoverListener
{
public:
    explicit VelmoorSentrelInventoryTooltipHover(VelmoorSentrelRuntimeShop& shop) : Owner(shop) {}

    const Handle<VelmoorSentrelRuntimeShop> Owner;

private:
    void PointerEntered(const PointerEvent& event) override
    {
        if (!event.IsTouch())
            Owner->Tooltip().EnterTooltip();
    }

    void PointerLeft(const PointerEvent& event) override
    {
        if (!event.IsTouch())
            Owner->Tooltip().LeaveTooltip();
    }
};

} // namespace

InventoryTooltip::InventoryTooltip(VelmoorSentrelRuntimeShop& owner, const ShopWidgetKit& kit, WidgetRect& deck)
    : shop(owner),
      root(kit.ParchmentPanel(deck, "InventoryHoverTooltip", Pinned(Anchor::BottomLeft, {}, {Width, 180.0f})))
{
    root->Object().Add<VelmoorSentrelInventoryTooltipHover>(owner);
    hoverName = kit.NewText(*root, "HoverName", {Margin, 22.0f, TextWidth, 30.0f}, 22.0f);
    kit.NewText(*root, "HoverHint", {Margin, 56.0f, TextWidth, 22.0f}, 16.0f, "基本属性")
        .SetColor(ShopPalette::Caption);
    hoverStats = kit.NewText(*root, "HoverStats", {Margin, 82.0f, TextWidth, SmallestStatsHeight}, 16.0f);
    hoverStats->style.wordWrap = true;
    hoverEquip = kit.Action(*root, "HoverEquip", "装备", {Margin, 118.0f}, ButtonWidth);
    hoverSell = kit.Action(*root, "HoverSell", "出售", {Width - Margin - ButtonWidth, 118.0f}, ButtonWidth);
    Hide();
}

bool InventoryTooltip::IsUnder(Vec2 screenPoint) const
{
    // The ray hits single graphics such as a label or a button face, hence the test by ancestry.
    // The card is tested for first because there is none while the tooltip is closed.
    return std::ranges::any_of(WidgetsAt(screenPoint), [this](const WidgetGraphic* hit) {
        return hit->Object().IsWithin(root->Object()) || (hoveredCard && hit->Object().IsWithin(hoveredCard->Object()));
    });
}

void InventoryTooltip::Show(const EquippedItemPtr& item, WidgetRect& card)
{
    // A refused call leaves a tooltip that is already open as it was.
    if (!CanShow(item, &card))
        return;
    hoveredItem = item;
    hoveredCard = card;
    hoverOverCard = true;
    hoverOverTooltip = false;
    // Moving straight from one card to the next can leave a deadline from the first, which would
    // close the new tooltip early.
    hoverHideAt.reset();
    // The handlers hold their own copy of the item, so it stays valid in Equip and Sell after Hide
    // has cleared hoveredItem.
    Wire(*hoverEquip, [this, item] { Equip(item); });
    Wire(*hoverSell, [this, item] { Sell(item); });
    // The signature does not say which item is shown. Without this, going from card to card with
    // unchanged possessions would keep the former item's text.
    possessions.Invalidate();
    SetShown(*root, true);
    root->Object().SetAsLastSibling();
    Refresh();
}

void InventoryTooltip::Hide()
{
    hoveredItem = nullptr;
    hoveredCard = nullptr;
    hoverOverCard = false;
    hoverOverTooltip = false;
    hoverHideAt.reset();
    SetShown(*root, false);
}

void InventoryTooltip::LeaveCard(const EquippedItemPtr& item)
{
    // The next card may report the pointer's entering before this one reports its leaving; the
    // late report must not close the new tooltip.
    if (item != hoveredItem)
        return;
    hoverOverCard = false;
    HideSoon();
}

void InventoryTooltip::EnterTooltip()
{
    // An enter event on a closed panel must not leave the flag set, so it follows IsOpen.
    hoverOverTooltip = IsOpen();
    hoverHideAt.reset();
}

void InventoryTooltip::LeaveTooltip()
{
    hoverOverTooltip = false;
    HideSoon();
}

void InventoryTooltip::HideSoon()
{
    // If the pointer leaves the card at 10.00, the deadline is 10.15; entering the tooltip at
    // 10.10 clears it, and leaving that again at 11.00 sets 11.15.
    if (IsOpen() && !hoverOverCard && !hoverOverTooltip)
        hoverHideAt = Clock::Get().UnscaledTime() + HideDelay;
}

void InventoryTooltip::HideIfDue()
{
    const bool timeIsUp = hoverHideAt && Clock::Get().UnscaledTime() >= *hoverHideAt;
    // Losing the right to be shown closes it at once, without the delay: the item has left the
    // inventory, a page has opened, a drag has begun or the card is inactive or gone.
    if (IsOpen() && (timeIsUp || !CanShow(hoveredItem, hoveredCard.Get())))
        Hide();
}

void InventoryTooltip::Refresh()
{
    // This comes first because Fill and PlaceOverCard read the item, its definition and the card
    // unchecked; CanShow has tested all three when the tooltip is still open here.
    HideIfDue();
    if (!IsOpen())
        return;
    if (possessions.Changed(SignatureOfPossessions(shop.Run())))
        Fill();
    PlaceOverCard();
}

bool InventoryTooltip::CanUse(const EquippedItemPtr& item) const
{
    return shop.CanAct() && !shop.IsPageOpen() && !shop.Drag().IsActive() && !shop.Run().IsDraggingHero() &&
           IsInInventory(shop.Run(), item);
}

bool InventoryTooltip::CanShow(const EquippedItemPtr& item, const WidgetRect* card) const
{
    // The order matters: CanUse is false for a null item, so its definition is read only when
    // there is an item.
    return shop.IsActiveAndEnabled() && CanUse(item) && item->definition && card != nullptr &&
           card->Object().IsActiveInHierarchy();
}

void InventoryTooltip::Fill()
{
    const GameManager& run = shop.Run();
    const std::string_view refusal = EquipRefusal(run, hoveredItem);
    hoverName->SetText(hoveredItem->definition->equipmentName);
    hoverStats->Print("{}{}{}", ArtifactEquipmentRules::GetStatDescription(hoveredItem), refusal.empty() ? "" : "\n",
                      refusal);
    hoverEquip->interactable = CanSelectedHeroEquip(run, hoveredItem);
    LabelOf(*hoverSell).Print("出售 {}", run.GetSellValue(hoveredItem));

    // The rest of the layout follows from the measured text. Text 60.3 high gives 61 + 2 = 63, so
    // the buttons move to -155 and the panel becomes 221 high; a single short line stays at 24,
    // giving -116 and 182.
    const float statsHeight = std::max(std::ceil(hoverStats->PreferredSize(TextWidth).y) + 2.0f, SmallestStatsHeight);
    hoverStats->GetRect().sizeDelta.y = statsHeight;
    for (const Handle<ButtonWidget>& button : {hoverEquip, hoverSell})
        button->GetRect().anchoredPosition.y = -(statsHeight + 92.0f);
    root->sizeDelta.y = statsHeight + 158.0f;
}

/// Left-aligned with the card, as far as the canvas allows.
void InventoryTooltip::PlaceOverCard()
{
    const WidgetRect& deck = *root->ParentRect();
    const auto toDeck = [&deck](Vec2 screenPoint) { return deck.ScreenToLocal(screenPoint).value_or(Vec2{}).x; };
    const Rect canvas = WidgetRect::Of(shop.Object()).ScreenRect();
    const float leftmost = toDeck(canvas.Min()) + CanvasMargin;
    // The max keeps the range valid on a canvas too narrow for the panel, where the left edge
    // wins. With a canvas from 0 to 1280 in deck units the range is 12 to 908, so a card at 1000
    // gets its tooltip at 908.
    const float rightmost = std::max(leftmost, toDeck(canvas.Max()) - Width - CanvasMargin);
    root->anchoredPosition = {Clamp(toDeck(hoveredCard->ScreenRect().Min()), leftmost, rightmost),
                              deck.Height() + EquipmentDeck::PanelGap};
}

void InventoryTooltip::Equip(const EquippedItemPtr& item)
{
    if (!CanUse(item))
        return;
    if (!CanSelectedHeroEquip(shop.Run(), item))
    {
        // The selected hero may have changed since the button was drawn. The tooltip stays open,
        // and Refresh brings its refusal text up to date.
        Refresh();
        return;
    }
    Hide();
    shop.Run().EquipFromInventory(item);
    shop.RefreshNow();
}

void InventoryTooltip::Sell(const EquippedItemPtr& item)
{
    if (!CanUse(item))
        return;
    Hide();
    shop.Run().SellEquippedItem(item);
    shop.RefreshNow();
}

} // namespace Keepstone
