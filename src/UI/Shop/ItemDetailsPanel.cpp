/*
 * Describes the shop's selected item, or gives a hint when there is none. Refresh compares a
 * signature of the possessions, the aura count and the pending ad, and fills the texts only when
 * that or the item has changed. FitToText then measures the new text and derives from it the
 * scroll area, the button rows and the panel's height, so it has to come last. The button handlers
 * test the rules again, act on the run and ask the shop for a refresh. Experience for an ad
 * arrives through a callback that can outlive the shop and the run.
 */
#include "UI/Shop/ItemDetailsPanel.h"

#include "Core/Equipment/ArtifactEquipmentRules.h"
#include "Core/Equipment/EquipmentAuraRules.h"
#include "Engine/Widgets/ScrollBarWidget.h"
#include "Engine/Widgets/ScrollView.h"
#include "Game/Heroes/HeroUnit.h"
#include "Game/Run/GameManager.h"
#include "UI/Kit/HudRoundedRectGraphic.h"
#include "UI/Kit/RewardedAdUi.h"
#include "UI/Kit/VelmoorSentrelRewardedAds.h"
#include "UI/Shop/EquipmentDeck.h"
#include "UI/Shop/Possessions.h"
#include "UI/Shop/VelmoorSentrelRuntimeShop.h"

namespace Keepstone
{
namespace
{

constexpr float Width = 580.0f;
constexpr float Margin = 38.0f;
constexpr float DescriptionTop = 66.0f;
constexpr float SmallestDescriptionHeight = 32.0f;
constexpr float GapBelowDescription = 22.0f;
constexpr float AdRowPitch = 64.0f;
constexpr float ButtonWidth = 160.0f;
constexpr float ScrollSensitivity = 22.0f;

// Takes over an existing label, which thereby leaves its former parent. The area is set after the
// move because it is measured from the new parent's corner.
TextLabel& MoveLabel(const SceneObject& from, std::string_view name, WidgetRect& to, const Rect& area)
{
    TextLabel& label = FindLabel(from, name);
    label.Object().SetParent(&to.Object());
    label.GetRect().PlaceFromTopLeft(area);
    return label;
}

/// In the margin beside the text: without it nothing tells that there is more to read.
WidgetRect& CreateScrollBar(WidgetRect& content, ScrollView& view)
{
    constexpr float BarWidth = 7.0f;
    // The content is 580 - 2 * 38 = 504 wide, the same as the text, so the bar spans 508 to 515
    // and lies in the panel's right margin.
    const Rect area{ItemDetailsPanel::DescriptionWidth + 4.0f, DescriptionTop, BarWidth,
                    ItemDetailsPanel::DescriptionHeight};
    auto& track =
        CreateRoundedRect(content, "ScrollTrack", HudPalette::InkGreen.WithAlpha(0.15f), BarWidth, OnPage(area));
    // The track has to be hit by the pointer's ray for the bar to receive presses.
    track.rayCastTarget = true;
    auto& bar = track.Object().Add<ScrollBarWidget>();
    bar.view = view;
    bar.handle =
        CreateRoundedRect(track.GetRect(), "Handle", HudPalette::InkGreen.WithAlpha(0.7f), BarWidth, Stretched())
            .GetRect();
    bar.navigation = false;
    return track.GetRect();
}

std::string_view NameOf(const HeroUnit& hero)
{
    return hero.def ? std::string_view(hero.def->heroName) : std::string_view();
}

// The aura line goes below the description, but a refusal goes above it, where it can be read
// without scrolling. A worn item gets no refusal, since the question of equipping it does not
// arise.
std::string DescribeItem(const GameManager& run, const EquippedItemPtr& item, bool equipped)
{
    std::string text = ArtifactEquipmentRules::GetDescription(item);
    if (equipped && item->definition && EquipmentAuraRules::IsAura(item->definition->equipmentId))
        text += fmt::format("\n已覆盖队友 {0}/2", run.GetEquipmentAuraRecipientCount(run.SelectedHero()));
    const std::string_view refusal = equipped ? std::string_view() : EquipRefusal(run, item);
    return refusal.empty() ? text : fmt::format("{}\n{}", refusal, text);
}

// The button's label, its enabled state and the click handler all use this one test, so they agree
// on when the offer ends.
bool CanStillEarnAdExperience(const EquippedItem& artifact)
{
    return !artifact.rewardedExperienceClaimed && artifact.artifactExperience < ArtifactEquipmentRules::MaxExperience;
}

} // namespace

ItemDetailsPanel::ItemDetailsPanel(VelmoorSentrelRuntimeShop& owner, const ShopWidgetKit& kit, WidgetRect& deck)
    : shop(owner),
      root(
          kit.ParchmentPanel(deck, "EquipmentItemDetails", Pinned(Anchor::BottomLeft, {0.0f, 160.0f}, {Width, 320.0f})))
{
    WidgetRect& content = CreateEmptyRect(*root, "ItemDetailContent", Stretched(Margin));
    // The deck must have a child named "Content" that holds the three labels, which are looked up
    // by name.
    BuildTexts(content, RequireChild(deck.Object(), "Content"));
    BuildButtons(kit, content);
    SetOpen(false);
}

void ItemDetailsPanel::BuildTexts(WidgetRect& content, const SceneObject& deckContent)
{
    selectedLabel = MoveLabel(deckContent, "SelectedLabel", content, {0.0f, 0.0f, 440.0f, 22.0f});
    selectedName = MoveLabel(deckContent, "SelectedName", content, {0.0f, 26.0f, 448.0f, 32.0f});
    selectedName->style.fontSize = 22.0f;

    description = CreateScrollArea(content, "ItemDescriptionScroll", "Content",
                                   {0.0f, DescriptionTop, DescriptionWidth, DescriptionHeight}, ScrollSensitivity);
    scrollBar = CreateScrollBar(content, *description);
    // The label becomes a child of the scroll content, so the scroll area has to exist before it
    // is moved.
    selectedStats = MoveLabel(deckContent, "SelectedStats", *description->content,
                              {0.0f, 0.0f, DescriptionWidth, DescriptionHeight});
    selectedStats->style.fontSize = 18.0f;
    selectedStats->style.wordWrap = true;
}

void ItemDetailsPanel::BuildButtons(const ShopWidgetKit& kit, WidgetRect& content)
{
    Wire(kit.SmallButton(content, "CloseItemDetails", "×", {460.0f, 0.0f, 44.0f, 44.0f}), [this] { SetOpen(false); });
    // The heights given to these buttons and to the ad row are only starting values; FitToText
    // sets them anew whenever the panel is filled.
    action = kit.Action(content, "SelectedAction", "装备", {0.0f, 200.0f}, ButtonWidth);
    sell = kit.Action(content, "SelectedSell", "出售", {170.0f, 200.0f}, ButtonWidth);
    Wire(*action, [this] { UseSelectedItem(); });
    Wire(*sell, [this] { SellSelectedItem(); });

    artifactAdButton = RewardedAdUi::Button(content, "ArtifactRewardedExperience", "看广告 +100经验",
                                            {0.0f, 184.0f, 344.0f, 52.0f}, kit.theme, kit.font, true);
    artifactAdButton->Clicked.Listen([this] { RequestArtifactExperience(); });
    artifactAdStatus = kit.NewText(content, "ArtifactAdLimit", {358.0f, 184.0f, 146.0f, 52.0f}, 18.0f);
    artifactAdStatus->style.alignment = TextAlignment::MiddleCenter;
}

void ItemDetailsPanel::ScrollToTop()
{
    description->ScrollToTop();
}

void ItemDetailsPanel::Refresh()
{
    const GameManager& run = shop.Run();
    const EquippedItemPtr& item = shop.SelectedItem();
    // Done before the early returns, so the panel follows the deck's height even when its text
    // needs no change.
    root->anchoredPosition.y = root->ParentRect()->Height() + EquipmentDeck::PanelGap;

    // The text of a closed panel can wait, which spares a fight rebuilding it for every coin and experience point.
    if (item && !IsOpen())
        return;
    // The return above leaves shownItem and shownState untouched, so the first refresh after
    // opening still sees what has changed meanwhile. Without an item only the aura count and the
    // pending ad are folded in, as the hint does not depend on possessions.
    Signature state = item ? SignatureOfPossessions(run) : Signature();
    state.Fold(run.GetEquipmentAuraRecipientCount(run.SelectedHero())).Fold(run.RewardedAdPending());
    // The selection itself is not part of the signature, so choosing another item among the same
    // possessions has to force a rebuild.
    if (std::exchange(shownItem, item) != item)
        shownState.Invalidate();
    if (!shownState.Changed(state))
        return;

    const bool isArtifact = ArtifactEquipmentRules::IsArtifact(item);
    SetShown(*action, item != nullptr);
    SetShown(*sell, item != nullptr);
    SetShown(*artifactAdButton, isArtifact);
    SetShown(*artifactAdStatus, isArtifact);
    item ? ShowItem(item) : ShowNoItem();
    if (isArtifact)
        ShowAdOffer(*item);
    FitToText(isArtifact);
}

void ItemDetailsPanel::ShowNoItem()
{
    selectedLabel->SetText("选中装备");
    selectedName->SetText("点击左侧装备查看详情");
    selectedStats->SetText("购买与合成所得物品放入备战区。\n选择英雄后点击装备，或直接将物品拖到场上英雄。");
}

void ItemDetailsPanel::ShowItem(const EquippedItemPtr& item)
{
    const GameManager& run = shop.Run();
    const HeroUnit* hero = run.SelectedHero();
    // This is true only when a hero is selected, which is why the first branch may read the hero
    // without a test.
    const bool equipped = IsWornBySelectedHero(run, item);
    if (equipped)
        selectedLabel->Print("{} · 已装备", NameOf(*hero));
    else if (hero != nullptr)
        selectedLabel->Print("备战区 · 目标：{}", NameOf(*hero));
    else
        selectedLabel->SetText("备战区 · 未选择英雄");

    selectedName->SetText(item->definition ? item->definition->equipmentName : "");
    selectedStats->SetText(DescribeItem(run, item, equipped));
    LabelOf(*action).SetText(equipped ? "卸下" : "装备");
    // Taking an item off is not subject to the hero's rules for equipping; putting one on is.
    action->interactable = equipped || CanSelectedHeroEquip(run, item);
    LabelOf(*sell).Print("出售 {}", run.GetSellValue(item));
}

void ItemDetailsPanel::ShowAdOffer(const EquippedItem& artifact)
{
    const GameManager& run = shop.Run();
    TextLabel& offer = LabelOf(*artifactAdButton);
    // An artifact that is both claimed and at full experience is labelled as claimed.
    if (CanStillEarnAdExperience(artifact))
        offer.Print("看广告 +{0}经验", run.ArtifactAdExperienceReward());
    else
        offer.SetText(artifact.rewardedExperienceClaimed ? "已领取经验" : "已满阶");
    // While an ad is pending the offer stays legible but cannot be pressed. The pending state is
    // part of the signature in Refresh, so the button is updated when it ends.
    artifactAdButton->interactable = CanStillEarnAdExperience(artifact) && !run.RewardedAdPending();
    artifactAdStatus->SetText(artifact.rewardedExperienceClaimed ? "本件已使用" : "每件限一次");
}

void ItemDetailsPanel::FitToText(bool withAdOffer)
{
    // A preferred height of 198 gives a text 200 high, of which 112 shows, so the scroll bar
    // appears and the next row starts at 66 + 112 + 22 = 200. A very short text counts as 32, and
    // that row starts at 120.
    const float textHeight =
        std::max(selectedStats->PreferredSize(DescriptionWidth).y + 2.0f, SmallestDescriptionHeight);
    const float shownHeight = std::min(textHeight, DescriptionHeight);
    // Label and content take the full height and only the viewport is cut to the limit; the
    // difference is what can be scrolled.
    selectedStats->GetRect().sizeDelta.y = textHeight;
    description->content->sizeDelta.y = textHeight;
    description->Viewport().sizeDelta.y = shownHeight;
    SetShown(*scrollBar, textHeight > shownHeight);

    float y = DescriptionTop + shownHeight + GapBelowDescription;
    artifactAdButton->GetRect().anchoredPosition.y = -y;
    artifactAdStatus->GetRect().anchoredPosition.y = -y;
    // The ad row pushes the action buttons down by its pitch, from 200 to 264 in the example
    // above. Without the offer its hidden widgets share the buttons' row and take no space.
    if (withAdOffer)
        y += AdRowPitch;
    action->GetRect().anchoredPosition.y = -y;
    sell->GetRect().anchoredPosition.y = -y;
    root->sizeDelta.y = y + ShopWidgetKit::ActionHeight + 2.0f * Margin;
}

void ItemDetailsPanel::UseSelectedItem()
{
    // Held by value, because unequipping or equipping may change the shop's selection while the
    // item is still in use.
    const EquippedItemPtr item = shop.SelectedItem();
    if (!shop.CanAct() || !item)
        return;
    GameManager& run = shop.Run();
    // Whatever is not in the inventory is taken off; only an item from the inventory needs a
    // selected hero who can take it.
    if (!IsInInventory(run, item))
        run.UnequipItem(item);
    else if (CanSelectedHeroEquip(run, item))
        run.EquipFromInventory(item);
    shop.RefreshNow();
}

void ItemDetailsPanel::SellSelectedItem()
{
    if (!shop.CanAct())
        return;
    shop.Run().SellEquippedItem(shop.SelectedItem());
    shop.RefreshNow();
}

void ItemDetailsPanel::RequestArtifactExperience()
{
    const EquippedItemPtr item = shop.SelectedItem();
    // Tested anew at the click, since the artifact may have been sold, claimed or filled up since
    // the button was last drawn.
    if (!shop.CanAct() || !IsOpen() || !shop.Run().OwnsArtifactAdTarget(item) || !CanStillEarnAdExperience(*item))
        return;

    // A reward of zero or less turns the offer into a notice that none is configured, and the last
    // argument of the request is then false.
    const int reward = shop.Run().ArtifactAdExperienceReward();
    const std::string offer =
        reward > 0 ? fmt::format("观看完成后，当前这件神器 +{0}经验。\n每件限一次，最多补至满阶。", reward)
                   : "神器经验奖励数值尚未配置\n当前不会播放广告或消耗领取次数。";
    // The callback may run long after the click. It holds handles, so it can tell that the shop or
    // the run is gone and report that nothing was granted. It also keeps the item, so the
    // experience goes to the artifact it was asked for, even if another has been selected since.
    const auto grant = [owner = Handle(shop), run = Handle(shop.Run()), item] {
        if (!owner || !run)
            return false;
        const bool granted = run->TryGrantArtifactAdExperience(item);
        owner->RefreshNow();
        return granted;
    };
    shop.RewardedAds().Request("artifact_experience", offer, grant, reward > 0);
}

} // namespace Keepstone
