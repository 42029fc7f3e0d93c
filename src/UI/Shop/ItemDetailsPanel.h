// The panel above the deck that describes the selected item, with buttons to equip, unequip or sell it and, for an
// artifact, the offer of experience for an ad. It grows with its text up to a limit, beyond which the text scrolls.
#pragma once

#include "Core/Data/EquippedItem.h"
#include "UI/Kit/Signature.h"
#include "UI/Shop/ShopWidgetKit.h"

namespace Keepstone
{

class VelmoorSentrelRuntimeShop;

class ItemDetailsPanel
{
public:
    static constexpr float DescriptionWidth = 504.0f;
    static constexpr float DescriptionHeight = 112.0f;

    /// Takes its three texts out of the deck's authored content.
    ItemDetailsPanel(VelmoorSentrelRuntimeShop& owner, const ShopWidgetKit& kit, WidgetRect& deck);

    bool IsOpen() const { return IsShown(*root); }
    void SetOpen(bool open) { SetShown(*root, open); }
    void ScrollToTop();
    void Refresh();

private:
    void BuildTexts(WidgetRect& content, const SceneObject& deckContent);
    void BuildButtons(const ShopWidgetKit& kit, WidgetRect& content);

    void ShowNoItem();
    void ShowItem(const EquippedItemPtr& item);
    void ShowAdOffer(const EquippedItem& artifact);
    void FitToText(bool withAdOffer);

    void UseSelectedItem();
    void SellSelectedItem();
    void RequestArtifactExperience();

    VelmoorSentrelRuntimeShop& shop;
    Handle<WidgetRect> root;
    Handle<ScrollView> description;
    Handle<WidgetRect> scrollBar;
    Handle<TextLabel> selectedLabel;
    Handle<TextLabel> selectedName;
    Handle<TextLabel> selectedStats;
    Handle<ButtonWidget> action;
    Handle<ButtonWidget> sell;
    Handle<ButtonWidget> artifactAdButton;
    Handle<TextLabel> artifactAdStatus;
    EquippedItemPtr shownItem;
    SignatureWatch shownState;
};

} // namespace Keepstone
