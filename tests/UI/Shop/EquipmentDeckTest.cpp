/*
 * Drives the equipment deck by mouse, touch and drag, and reads the outcome from widget texts, the
 * inventory and the hero's equipment. Stock refreshes the shop and steps once, so a card exists
 * before CardOf names it. Changes made directly on the run or shop reach the widgets a little
 * later, which is why short waits come before those checks.
 */
#include "Core/Equipment/ArtifactEquipmentRules.h"
#include "UI/Shop/ShopTest.h"

namespace Keepstone
{
namespace
{

using namespace EquipmentIds;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

using EquipmentDeckTest = ShopTest;

constexpr Vec2 OpenGround{1200.0f, 500.0f};

TEST_F(EquipmentDeckTest, ThePagerFollowsTheInventoryAndTheSelection)
{
    GameManager& run = StartHud();
    EXPECT_EQ(TextOf("InventoryPage"), "1 / 1");
    EXPECT_EQ(Shop().EquipmentDeckTop(), 14.0f + 148.0f);

    // A page holds four cards: nine items make three pages with the quiver alone in slot 0 of the
    // last, and selling it leaves eight, which fill two.
    for (int count = 0; count < 8; ++count)
        GiveItem(Dagger);
    const EquippedItemPtr ninth = Stock(Quiver);
    EXPECT_EQ(Shop().EquipmentDeckTop(), 14.0f + 168.0f);
    // The handle dies with its card, so it tells a kept card from a new one of the same name.
    const Handle firstCard = Get(CardOf(run.ItemInventory().front()));
    StepSeconds(0.5f);
    EXPECT_TRUE(firstCard) << "An unchanged inventory keeps its cards.";

    Press("InventoryNext");
    EXPECT_EQ(TextOf("InventoryPage"), "2 / 3");
    Shop().SelectItem(ninth);
    StepSeconds(0.2f);
    EXPECT_EQ(TextOf(CardOf(ninth)), "箭袋");
    EXPECT_EQ(Find("EmptyInventorySlot_0"), nullptr);
    EXPECT_NE(Find("EmptyInventorySlot_1"), nullptr);
    EXPECT_FALSE(IsInteractable("InventoryNext"));

    run.SellEquippedItem(ninth);
    StepSeconds(0.2f);
    EXPECT_EQ(TextOf("InventoryPage"), "2 / 2");
    EXPECT_EQ(Shop().SelectedItem(), nullptr);
}

TEST_F(EquipmentDeckTest, TheMouseCanCrossFromACardToItsTooltipAndSell)
{
    const GameManager& run = StartHud();
    const EquippedItemPtr item = Stock(IronSword);
    MoveMouse(PointOf(CardOf(item)));
    EXPECT_EQ(TextOf("HoverStats"), "攻击+15\n请先选择要装备的英雄。");
    EXPECT_FALSE(IsInteractable("HoverEquip"));

    // The pointer must cross a gap to reach the tooltip, so 0.1 seconds over open ground leaves it
    // open and 0.2 seconds closes it. Resting on the tooltip keeps it.
    MoveMouse(OpenGround);
    StepSeconds(0.1f);
    MoveMouse(PointOf("HoverName"));
    StepSeconds(1.0f);
    ASSERT_TRUE(Shop().IsInventoryHoverOpen());
    MoveMouse(OpenGround);
    StepSeconds(0.2f);
    EXPECT_FALSE(Shop().IsInventoryHoverOpen());

    const int gold = run.Gold();
    MoveMouse(PointOf(CardOf(item)));
    Press("HoverSell");
    EXPECT_EQ(run.Gold(), gold + 29);
    EXPECT_FALSE(Shop().IsInventoryHoverOpen());

    Press("OpenShop");
    MoveMouse(PointOf(CardOf(Stock(Dagger))));
    EXPECT_FALSE(Shop().IsInventoryHoverOpen());
}

TEST_F(EquipmentDeckTest, ATapOpensTheTooltipOrAnArtifactsDetailsUntilATapElsewhere)
{
    UsePhone();
    StartHud();
    const EquippedItemPtr artifact = Stock(FlameSword);
    const EquippedItemPtr item = Stock(IronSword);
    Press(CardOf(item));
    // A tap inside the tooltip does not count as a tap elsewhere, and a second's wait does not
    // close it either.
    Press("HoverName");
    StepSeconds(1.0f);
    EXPECT_TRUE(Shop().IsInventoryHoverOpen());
    Press("InventoryHint");
    EXPECT_FALSE(Shop().IsInventoryHoverOpen());

    // An artifact opens the details panel instead. A tap on the hint, which closed the tooltip
    // above, leaves this panel open; a tap on open ground closes it.
    Press(CardOf(artifact));
    EXPECT_FALSE(Shop().IsInventoryHoverOpen());
    Press("InventoryHint");
    EXPECT_EQ(TextOf("SelectedLabel"), "备战区 · 未选择英雄");
    Press(OpenGround);
    EXPECT_FALSE(Shop().IsItemDetailsOpen());

    HeroUnit& hero = DeployHero(HeroType::Vera, SlotA);
    Select(hero);
    Press(CardOf(item));
    Press("HoverEquip");
    EXPECT_THAT(hero.equipment, ElementsAre(item));
}

TEST_F(EquipmentDeckTest, DraggingAnItemOntoAHeroEquipsItOrSaysWhyNot)
{
    const GameManager& run = StartHud();
    HeroUnit& hero = DeployHero(HeroType::Vera, SlotA);
    const EquippedItemPtr item = Stock(IronSword);
    for (const Vec2& miss : {OpenGround, PointOf("OpenShop")})
    {
        Drag(PointOf(CardOf(item)), miss);
        EXPECT_THAT(InventoryIds(), ElementsAre(IronSword));
        EXPECT_EQ(Find("EquipmentDragGhost"), nullptr);
    }

    Drag(PointOf(CardOf(item)), ScreenPointOf(SlotA));
    EXPECT_THAT(hero.equipment, ElementsAre(item));
    EXPECT_EQ(run.SelectedHero(), &hero);

    // Fills the slots whatever their number, so that the next drop is refused and explained in the
    // details.
    while (hero.CanEquip())
        Wear(hero, Dagger);
    Drag(PointOf(CardOf(Stock(Quiver))), ScreenPointOf(SlotA));
    EXPECT_THAT(TextOf("SelectedStats"), StartsWith("装备槽已满。\n"));
    EXPECT_FALSE(IsInteractable("SelectedAction"));
}

TEST_F(EquipmentDeckTest, ADragSurvivesLootButNotTheLossOfFocus)
{
    StartHud();
    const HeroUnit& hero = DeployHero(HeroType::Vera, SlotA);
    const EquippedItemPtr item = Stock(IronSword);
    // Posts the touch phases by hand to leave a gap before the release, in which focus or
    // inventory can change.
    const auto carryToHero = [&] {
        Input::Get().PostTouch(0, TouchPhase::Began, PointOf(CardOf(item)));
        Input::Get().PostTouch(0, TouchPhase::Moved, ScreenPointOf(SlotA));
        Step(3);
        EXPECT_LT(Distance(PointOf("EquipmentDragGhost"), ScreenPointOf(SlotA)), 1.0f);
    };
    const auto drop = [&] {
        Input::Get().PostTouch(0, TouchPhase::Ended, ScreenPointOf(SlotA));
        Step(2);
    };

    carryToHero();
    // Losing focus cancels the drag, so the release equips nothing and the sword's card is still
    // there for the second carry.
    platform.focused = false;
    drop();
    EXPECT_THAT(hero.equipment, IsEmpty());

    platform.focused = true;
    carryToHero();
    // Refreshes the deck in mid-drag; the drag must keep hold of its item.
    Stock(Dagger);
    drop();
    EXPECT_THAT(hero.equipment, ElementsAre(item));
}

TEST_F(EquipmentDeckTest, AWornItemIsInspectedUnequippedAndSoldFromItsDetails)
{
    StartHud();
    HeroUnit& hero = DeployHero(HeroType::Vera, SlotA);
    // A neighbour for the lens, which makes its covered count 1 of 2.
    DeployHero(HeroType::IceMage, SlotB);
    Wear(hero, ArcaneLens);
    Select(hero);

    Press("EquipmentSlot_1");
    EXPECT_EQ(TextOf("SelectedLabel"), "薇拉 · 已装备");
    EXPECT_THAT(TextOf("SelectedStats"), EndsWith("\n已覆盖队友 1/2"));
    EXPECT_EQ(Get("EquipmentItemDetails").Height(), 112.0f + 208.0f + 64.0f);
    // One button toggles: it unequips the lens, then equips it again on the hero who is still
    // selected.
    Press("SelectedAction");
    EXPECT_THAT(InventoryIds(), ElementsAre(ArcaneLens));
    EXPECT_EQ(TextOf("SelectedLabel"), "备战区 · 目标：薇拉");
    Press("SelectedAction");
    EXPECT_EQ(TextOf("SelectedAction"), "卸下");
    Press("SelectedSell");
    EXPECT_THAT(hero.equipment, IsEmpty());
    EXPECT_FALSE(Shop().IsItemDetailsOpen());
}

TEST_F(EquipmentDeckTest, AnAdGivesAnArtifactExperienceOnce)
{
    StartHud();
    HeldAds& ads = InstallAds();
    const EquippedItemPtr artifact = Stock(FlameSword);
    const EquippedItemPtr finished = Stock(FrostBow, ArtifactEquipmentRules::MaxExperience);
    Press(CardOf(artifact));
    // The unwatched ad must leave the offer standing for the second round, and the total of 100
    // shows that it granted nothing.
    for (const bool watched : {false, true})
    {
        EXPECT_EQ(TextOf("ArtifactRewardedExperience"), "看广告 +100经验");
        Press("ArtifactRewardedExperience");
        EXPECT_EQ(ads.placement, "artifact_experience");
        ads.finish(watched);
    }
    EXPECT_EQ(artifact->artifactExperience, 100);
    EXPECT_EQ(TextOf("ArtifactRewardedExperience"), "已领取经验");
    EXPECT_EQ(TextOf("ArtifactAdLimit"), "本件已使用");

    Press(CardOf(finished));
    EXPECT_EQ(TextOf("ArtifactRewardedExperience"), "已满阶");
    EXPECT_FALSE(IsInteractable("ArtifactRewardedExperience"));
}

} // namespace
} // namespace Keepstone
