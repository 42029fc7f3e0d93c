/*
 * Plays whole runs through two simpler interfaces by simulated pointer input and checks the
 * GameManager after the presses. One fixture removes the run shop's file, and for half of its
 * instances the theme too. The other breaks a prefab reference, so that the HUD is absent and
 * controls are found by their visible text. Both prepare the files before StartHud, which builds
 * the interface from them. Within a test the steps depend on each other: a hero must be bought,
 * placed and selected before equipment can be worn or sold.
 */
#include "Engine/Render/Camera.h"
#include "Game/Run/RunSystems.h"
#include "UI/Hud/HudTest.h"

namespace Keepstone
{
namespace
{

class BuiltInShopTest : public HudTest, public testing::WithParamInterface<bool>
{
protected:
    BuiltInShopTest()
    {
        RemoveRunShop();
        // False is the Plain instance. RemoveTheme also tells the log to expect a missing-icon
        // error, which belongs to that look alone.
        if (!GetParam())
            RemoveTheme();
    }
};

TEST_P(BuiltInShopTest, WholeRunIsPlayableByPointer)
{
    GameManager& run = StartHud();
    // The first hero can be chosen with no gold at all, and choosing closes the shop.
    SetGold(0);
    Press("ShopButton");
    Press("HeroCard_IceMage");
    EXPECT_EQ(TextOf("ShopHeroInspector/HeroName"), "冰法师");
    Press(GetText("选择此英雄"));
    EXPECT_FALSE(run.IsShopOpen());
    Drag(PointOf("Deploy_IceMage_0"), ScreenPointOf(SlotA));
    ASSERT_EQ(run.Heroes().size(), 1u);
    const HeroUnit& hero = *run.Heroes()[0];

    Press("ShopButton");
    EXPECT_FALSE(IsInteractable("ConfirmHeroPurchase"));
    EXPECT_FALSE(IsInteractable("ShopProductCard"));
    SetGold(2000);
    // SetGold has no settling wait of its own, unlike Press, so the purchase buttons get 0.2 s to
    // notice the new gold.
    StepSeconds(0.2f);
    Press("ListButton");
    EXPECT_EQ(hero.level, 2);
    const SynthesisRecipePtr recipe = run.SynthesisRecipes().front();
    Press(GetText(recipe->firstMaterial->equipmentName, "EquipmentOfferGrid"));
    ASSERT_EQ(run.ItemInventory().size(), 1u);
    Press("ShopPanel/Close");

    Press("EquipmentSlot_1");
    // Synthesize is off when the panel opens and is pressed only after the plan and its recipe
    // have been picked.
    EXPECT_FALSE(IsInteractable("Synthesize"));
    Press("CraftingPlan");
    Press("SynthesisRecipe/Effect");
    EXPECT_NE(TextOf("EquipmentDetails").find("\n消耗："), std::string::npos);
    Press("Synthesize");
    Press("ItemRow/Action");
    ASSERT_EQ(hero.equipment.size(), 1u);
    EXPECT_EQ(hero.equipment[0]->definition, recipe->result);

    Press(GetText("详情", "ItemRow"));
    EXPECT_EQ(TextOf("EquipmentDetails"), recipe->result->effectDescription);
    Press(GetText("卸下", "ItemRow"));
    // Worked out before the clicks, because the sold item is gone afterwards and its value could
    // no longer be asked for.
    const int goldAfterSale = run.Gold() + run.GetSellValue(run.ItemInventory().at(0));
    // The point is kept because the label may vanish with the row. Click is used instead of Press
    // so that no settling wait separates the two clicks.
    const Vec2 sell = PointOf(GetText("出售", "ItemRow"));
    Click(sell);
    Click(sell);
    EXPECT_EQ(run.Gold(), goldAfterSale) << "a row that outlives its sale sells nothing more";

    Press("EquipmentPanel/Close");
    Press("SellButton");
    EXPECT_TRUE(run.Heroes().empty());
}

TEST_P(BuiltInShopTest, ListIsRebuiltOnlyWhenWhatItShowsChanges)
{
    GameManager& run = StartHud();
    HeroUnit& hero = DeployHero(HeroType::Vera, SlotA);
    Select(hero);
    Press("ShopButton");
    // The handle turns false when the widget is destroyed, so it tells a kept card from a rebuilt
    // one of the same name.
    const Handle<WidgetRect> card = Get("HeroCard_Vera");
    Press("ShopPanel/Close");
    Press("ShopButton");
    EXPECT_TRUE(card);

    // The upgrade changes the level and the next cost, so the old card must be gone after the
    // refresh.
    hero.Upgrade();
    StepSeconds(0.2f);
    EXPECT_FALSE(card);
    EXPECT_TRUE(TextOf("ListButton").ends_with(std::to_string(run.GetSelectedHeroUpgradeCost())));
}

INSTANTIATE_TEST_SUITE_P(Looks, BuiltInShopTest, testing::Bool(),
                         [](const auto& look) { return look.param ? "Themed" : "Plain"; });

class ImmediateHudTest : public HudTest
{
protected:
    GameManager& StartWithoutHud()
    {
        // Without this reference the HUD is not built and the fallback is left on screen. It has
        // to be removed before the start.
        files.RemoveField("UI/VelmoorSentrelShopPages", "DeploymentTag");
        log.ExpectError("Missing shared DeploymentTag prefab reference.");
        return StartHud();
    }

    void PressText(std::string_view start) { Press(GetText(start)); }
};

TEST_F(ImmediateHudTest, EverythingItOffersWorksByPointer)
{
    GameManager& run = StartWithoutHud();
    ASSERT_EQ(Find("SafeArea"), nullptr);
    SetGold(1000);
    PressText("打开商店");
    EXPECT_EQ(Clock::Get().TimeScale(), 0.0f);
    PressText("选择 薇拉");
    // Two items are bought. One is worn and taken off again, then one is sold, which leaves the
    // single item expected below.
    PressText("[基础]");
    PressText("[基础]");
    PressText("关闭商店");
    Drag(PointOf(GetText("待放置")), ScreenPointOf(SlotA));
    ASSERT_EQ(run.Heroes().size(), 1u);
    const HeroUnit& hero = *run.Heroes()[0];

    PressText("打开商店");
    PressText("升级 薇拉");
    EXPECT_EQ(hero.level, 2);
    PressText("关闭商店");

    PressText("打开装备管理");
    // The press lands 110 pixels right of the item name's centre, so this offset must follow any
    // change to the row's layout.
    Press(GetText(run.ItemInventory().at(0)->definition->equipmentName).ScreenRect().Center() + Vec2(110, 0));
    EXPECT_EQ(hero.equipment.size(), 1u);
    PressText("卸下");
    // The trailing space tells the item's sale from 出售英雄, which begins with the same two
    // characters.
    PressText("出售 ");
    EXPECT_EQ(run.ItemInventory().size(), 1u);
    PressText("关闭装备管理");
    PressText("出售英雄");
    EXPECT_TRUE(run.Heroes().empty());

    const float before = Camera::Main()->Object().Position().x;
    Drag(PointOf(GetText("小地图")), PointOf(GetText("小地图")) + Vec2(80, 0));
    EXPECT_GT(Camera::Main()->Object().Position().x, before);

    run.Systems().ending.Defeat(RunDefeatReason::MonsterPressure);
    Step();
    EXPECT_NE(FindText("失败：怪物压力达到上限"), nullptr);
    PressText("重新开始");
    // Battle() is asked again because a restart can replace the GameManager that run refers to.
    EXPECT_FALSE(Battle().GameOver());
}

TEST_F(ImmediateHudTest, EquipmentPopupCoversTheShopAndNeedsAHero)
{
    GameManager& run = StartWithoutHud();
    SetGold(1000);
    Select(DeployHero(HeroType::Vera, SlotA));
    PressText("打开商店");
    PressText("打开装备管理");
    // The shop's label is still found under the popup, but the press must not reach it, so the
    // gold stays at 1000.
    PressText("购买 剑圣");
    EXPECT_EQ(run.Gold(), 1000);

    run.SetSelectedHero(nullptr);
    Step();
    EXPECT_FALSE(run.IsEquipmentOpen());
}

} // namespace
} // namespace Keepstone
