/*
 * Walks the shop's pages from opening to closing, against the run's state, on a phone, and with
 * broken templates. Opening the equipment shop pauses the battle; the page, the item details, the
 * quick-buy panel and a dragged item stack up as layers, which Escape takes down. OverridePages
 * replaces parts of the page record, so it comes before StartHud builds the pages.
 */
#include "Art/VelmoorSentrelUiTheme.h"
#include "UI/Hud/GameHudController.h"
#include "UI/Shop/ItemDrag.h"
#include "UI/Shop/ShopTest.h"
#include "UI/Shop/VelmoorSentrelPresentationSelector.h"

namespace Keepstone
{
namespace
{

using namespace EquipmentIds;
using testing::ElementsAre;
using testing::IsEmpty;

using ShopPagesTest = ShopTest;

TEST_F(ShopPagesTest, EveryShippedRecipeOpensWithItsQuickBuyAndNoTextIsCut)
{
    const GameManager& run = StartHud();
    Press("OpenShop");
    EXPECT_THAT(TruncatedTexts(), IsEmpty());
    for (const SynthesisRecipePtr& recipe : run.SynthesisRecipes())
    {
        const std::string& id = recipe->result->equipmentId;
        // Recipes whose first material is a base item are listed on the ordinary tab, the others
        // on the artifact tab.
        Press(recipe->firstMaterial->category == EquipmentCategory::Base ? "Tab_Ordinary" : "Tab_Artifact");
        Press("Catalog_" + id);
        EXPECT_EQ(TextOf("Recipe_" + id + "/ResultName"), recipe->result->equipmentName);
        TextLabel& description = *Get("ResultStats").Object().Get<TextLabel>();
        EXPECT_GE(description.GetRect().Height(), description.PreferredLength(Vertical)) << id;

        Press("QuickBuyMaterials");
        EXPECT_EQ(TextOf("QuickBuyPanel/TargetName"), recipe->result->equipmentName);
        EXPECT_THAT(TruncatedTexts(), IsEmpty()) << id;
    }
}

TEST_F(ShopPagesTest, BuyingAndCraftingFillTheDeckWhileTheBattleWaits)
{
    const GameManager& run = StartHud();
    // Two purchases at 55 leave 54, one short of a third, but enough for the dagger.
    SetGold(55 + 55 + 54);
    Press("OpenShop");
    EXPECT_TRUE(run.IsBattlePaused());
    EXPECT_EQ(TextOf("OpenShop"), "关闭商店");
    EXPECT_EQ(TextOf("Stock_eagle_eye/Price"), "55 金币");

    Press("Stock_eagle_eye/PurchaseButton");
    EXPECT_EQ(Shop().SelectedItem(), run.ItemInventory().back());
    Press("Tab_Ordinary");
    Press("Catalog_arcane_crystal");
    // One eagle eye cannot fill both places: it counts for the first material and leaves the
    // second missing.
    EXPECT_EQ(TextOf("Material_0/MaterialStatus"), "已拥有 1 / 1");
    EXPECT_EQ(TextOf("Material_1/MaterialStatus"), "缺少 1 件");
    EXPECT_EQ(TextOf("RecipePath"), "鹰眼：基础商店购买\n鹰眼：基础商店购买");
    EXPECT_FALSE(IsInteractable("CraftButton"));

    Press("Tab_Base");
    Press("Stock_eagle_eye/PurchaseButton");
    EXPECT_FALSE(IsInteractable("Stock_eagle_eye/PurchaseButton"));
    EXPECT_TRUE(IsInteractable("Stock_dagger/PurchaseButton"));
    // Covers the crafting fee. The recipe picked earlier is still open when its tab is shown
    // again.
    SetGold(1000);
    Press("Tab_Ordinary");
    EXPECT_EQ(TextOf("MaterialTotal"), "材料齐全 · 合成后进入背包");
    Press("CraftButton");
    EXPECT_THAT(InventoryIds(), ElementsAre(ArcaneCrystal));
    EXPECT_NE(Find(CardOf(run.ItemInventory().back()) + "/State_Selected"), nullptr);

    Press("OpenShop");
    EXPECT_FALSE(run.IsBattlePaused());
}

TEST_F(ShopPagesTest, TheBackKeyClosesOneThingAtATime)
{
    const GameManager& run = StartHud();
    const EquippedItemPtr item = Stock(FlameSword);
    Press("OpenShop");
    Shop().ShowQuickBuy(RecipeFor(EndlessBlade));
    Shop().Drag().Begin(item, {});
    Shop().OpenItemDetails();

    // Escape goes by layer, not by order of opening: the details were opened last, yet the ghost
    // and the quick-buy panel go before them.
    std::vector<std::string_view> open{"RuntimeEquipmentShop", "EquipmentItemDetails", "QuickBuyPanel",
                                       "EquipmentDragGhost"};
    for (; !open.empty(); open.pop_back())
    {
        // Checks what remains before each press, so a press that closed two layers would fail.
        for (const std::string_view name : open)
            EXPECT_NE(Find(name), nullptr) << name;
        PressKey(Key::Escape);
        EXPECT_EQ(Find(open.back()), nullptr) << open.back();
    }
    EXPECT_FALSE(run.IsBattlePaused());
    EXPECT_FALSE(Shop().TryHandleBack());
}

TEST_F(ShopPagesTest, ThePagesFollowTheRunsState)
{
    GameManager& run = StartHud();
    run.SetBattleMenuOpen(true);
    Shop().OpenEquipmentShop();
    EXPECT_FALSE(run.IsShopOpen());
    run.SetBattleMenuOpen(false);

    Shop().OpenRecruit();
    // The toggle is a request from the run: the shop takes it up by switching from recruiting to
    // equipment, and the flag is down again afterwards.
    run.ToggleEquipment();
    Step();
    EXPECT_TRUE(Shop().IsOpenAt(ShopPage::Equipment));
    EXPECT_FALSE(run.IsEquipmentOpen());

    Shop().ClosePages();
    Shop().ShowQuickBuy(RecipeFor(EndlessBlade));
    // One enemy against a limit of 1 ends the game, which must take the deck and the open panel
    // with it.
    SpawnDummy(SlotA);
    SetPressureLimit(1);
    StepSeconds(0.2f);
    ASSERT_TRUE(run.GameOver());
    EXPECT_EQ(Find("RuntimeEquipmentDeck"), nullptr);
    EXPECT_EQ(Find("QuickBuyPanel"), nullptr);
}

TEST_F(ShopPagesTest, OnAPhoneThePagesFitAboveTheBottomEdge)
{
    UsePhone();
    StartHud();
    Press("OpenShop");
    const Rect page = Get("RuntimeEquipmentShop").ScreenRect();
    EXPECT_GT(page.y, 0.0f);
    EXPECT_LT(page.y, 30.0f);
    EXPECT_FALSE(page.Overlaps(Get("RuntimeEquipmentDeck").ScreenRect()));

    Shop().ShowQuickBuy(RecipeFor(EndlessBlade));
    EXPECT_FALSE(Get("QuickBuyPanel").ScreenRect().Overlaps(Get("BattleNavigation").ScreenRect()));
}

TEST_F(ShopPagesTest, OutsideAHudItAnswersEscapeItselfAndStaysWithItsRun)
{
    GameManager& run = StartHud();
    // Without the HUD controller, the shop has to react to Escape itself. One press then closes
    // the panel and the page together.
    World::Get().FindFirst<GameHudController>()->Object().Destroy();
    Step();
    WidgetRect& canvas = WidgetRect::Of(SceneObject::Create("Canvas"));
    VelmoorSentrelRuntimeShop& shop =
        *VelmoorSentrelRuntimeShop::Create(canvas, VelmoorSentrelUiTheme::LoadShipped(), nullptr);
    // Having no run is allowed before the first real bind. Binding the same run twice is accepted,
    // but letting go of it throws.
    shop.Bind(nullptr);
    EXPECT_FALSE(shop.CanAct());
    shop.Bind(&run);
    shop.Bind(&run);
    EXPECT_THROW(shop.Bind(nullptr), std::logic_error);

    shop.OpenEquipmentShop();
    shop.ShowQuickBuy(RecipeFor(EndlessBlade));
    PressKey(Key::Escape);
    EXPECT_FALSE(run.IsShopOpen());
    EXPECT_EQ(Find("QuickBuyPanel"), nullptr);
}

TEST_F(ShopPagesTest, AFaultyTemplateIsNamed)
{
    // Takes the button off one child, so the error must name that child and the HUD falls back to
    // the legacy GUI.
    OverridePages(R"("EquipmentShop": {"include": "UI/Shop/EquipmentShop",
                                       "children": [{"name": "ClosePage", "components": {"ButtonWidget": null}}]})");
    log.ExpectError("\"ClosePage\"");
    EXPECT_TRUE(StartHud().LegacyGuiEnabled());
}

TEST_F(ShopPagesTest, AMissingTemplateLeavesTheBuiltInShop)
{
    OverridePages(R"("ActionButton": null)");
    StartHud();
    EXPECT_EQ(Find("RuntimeShopController"), nullptr);
    EXPECT_NE(Find("ShopButton"), nullptr);
}

TEST_F(ShopPagesTest, ASelectorIgnoresAnIndexWithoutAView)
{
    auto& selector = SceneObject::Create("Selector").Add<VelmoorSentrelPresentationSelector>();
    // The list has a gap at 1 and the selector itself at 3. Index 4 is out of range and leaves B
    // shown; -1 hides B but not the selector, which would otherwise switch itself off.
    selector.Views = {SceneObject::Create("A"), nullptr, SceneObject::Create("B"), selector.Object()};
    selector.Show(2);
    selector.Show(4);
    EXPECT_FALSE(selector.Views[0]->IsActiveSelf());
    EXPECT_TRUE(selector.Views[2]->IsActiveSelf());
    selector.Show(-1);
    EXPECT_FALSE(selector.Views[2]->IsActiveSelf());
    EXPECT_TRUE(selector.Object().IsActiveSelf());
}

} // namespace
} // namespace Keepstone
