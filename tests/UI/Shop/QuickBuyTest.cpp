/*
 * Checks the panel that buys a recipe's missing materials and synthesizes the result. The battle
 * derives a plan from the recipe and from what is owned or worn, and the panel's texts and buttons
 * follow it. Gold is set relative to the plan's price; after a direct change, a 0.2 second wait
 * lets the panel catch up.
 */
#include "UI/Shop/ShopTest.h"

namespace Keepstone
{
namespace
{

using namespace EquipmentIds;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class QuickBuyTest : public ShopTest
{
protected:
    /// Both halves of the electric blade need a hunting bow.
    static constexpr std::string_view FirstBow = "QuickBuyGroup_swift_combo/MaterialRow_hunting_bow/MaterialStatus";
    static constexpr std::string_view SecondBow = "QuickBuyGroup_gale_hunter_badge/MaterialRow_hunting_bow";

    void Open(std::string_view resultId)
    {
        Shop().ShowQuickBuy(RecipeFor(resultId));
        Step();
    }

    // The price depends on what is owned and worn at the time of the call. The recipe must have a
    // plan, as the result is dereferenced at once.
    static int PriceOf(std::string_view resultId)
    {
        return Battle().GetQuickSynthesisPlan(RecipeFor(resultId))->Total();
    }
};

TEST_F(QuickBuyTest, OnePressBuysSynthesizesAndLeadsToTheResult)
{
    const GameManager& run = StartHud();
    HeroUnit& hero = DeployHero(HeroType::Vera, SlotA);
    Wear(hero, SwiftCombo);
    const int price = PriceOf(ElectricBlade);
    SetGold(price - 30);
    Press("OpenShop");
    Press("Tab_Artifact");
    Press("MaterialTotal");
    EXPECT_EQ(TextOf("QuickBuyPanel/Notice"), "还差 30 金币，不扣费、不消耗材料。\n将消耗已装备材料：迅捷连击");
    EXPECT_EQ(TextOf("QuickBuyGroup_swift_combo/MaterialStatus"), "已装备 · 将消耗");
    EXPECT_FALSE(IsInteractable("BuyAndSynthesize"));

    SetGold(price);
    StepSeconds(0.2f);
    Press("BuyAndSynthesize");
    EXPECT_EQ(run.Gold(), 0);
    EXPECT_THAT(hero.equipment, IsEmpty());
    EXPECT_THAT(InventoryIds(), ElementsAre(ElectricBlade));
    EXPECT_EQ(TextOf("QuickBuySuccess/ResultName"), "已获得 电刀 ×1");

    // Clears the selection so that the second press, which leads to the result, has to select the
    // blade itself.
    Shop().SelectItem(nullptr);
    Press("BuyAndSynthesize");
    EXPECT_FALSE(run.IsShopOpen());
    EXPECT_EQ(Shop().SelectedItem(), run.ItemInventory().front());
}

TEST_F(QuickBuyTest, BuyingOnlyTheMaterialsLeavesTheFee)
{
    StartHud();
    SetGold(1000);
    // Sword and dagger cost 95 together; the rest of the plan's total is the fee.
    const int fee = PriceOf(EndlessBlade) - 95;
    Open(EndlessBlade);
    EXPECT_EQ(TextOf("Costs"),
              fmt::format("材料购买<pos=75%>95 金币\n二级合成<pos=75%>{} 金币\n神器合成<pos=75%>0 金币", fee));
    Press("BuyAll");
    EXPECT_THAT(InventoryIds(), UnorderedElementsAre(IronSword, Dagger));
    EXPECT_EQ(TextOf("QuickBuyPanel/Notice"), "无需购买材料，点击下方完成合成。");
    EXPECT_FALSE(IsInteractable("BuyAll"));
}

TEST_F(QuickBuyTest, AnItemStaysInTheGroupItWasBoughtForUntilAnotherRecipeIsOpened)
{
    StartHud();
    SetGold(1000);
    Open(ElectricBlade);
    Press(std::string(SecondBow) + "/BuyMaterial");
    const auto bowIsInSecondGroup = [] {
        const bool inSecond = Find(std::string(SecondBow) + "/OwnedStatus") != nullptr;
        EXPECT_EQ(TextOf(FirstBow), inSecond ? "已有 0 / 1" : "已有 1 / 1");
        return inSecond;
    };
    EXPECT_TRUE(bowIsInSecondGroup());

    // Closing keeps the bow's group. Opening another recipe forgets it, and the bow then falls to
    // the first group.
    Press("QuickBuyClose");
    Open(ElectricBlade);
    EXPECT_TRUE(bowIsInSecondGroup());
    Open(EndlessBlade);
    Open(ElectricBlade);
    EXPECT_FALSE(bowIsInSecondGroup());
}

TEST_F(QuickBuyTest, APlanThatChangedSinceItWasShownCostsNothing)
{
    const GameManager& run = StartHud();
    SetGold(1000);
    for (const std::string_view path : {"QuickBuyGroup_dagger/BuyMaterial", "BuyAll", "BuyAndSynthesize"})
    {
        Open(EndlessBlade);
        const EquippedItemPtr loot = GiveItem(IronSword);
        // Submitting directly gives the panel no frame to redraw, so the button still acts on the
        // 95 gold plan without the looted sword and must be refused whole.
        Get(path).Object().Get<ButtonWidget>()->Submit();
        EXPECT_EQ(run.Gold(), 1000) << path;
        EXPECT_THAT(InventoryIds(), ElementsAre(IronSword)) << path;

        // Redrawn, the plan needs just the dagger, 50 instead of 95.
        StepSeconds(0.2f);
        EXPECT_THAT(TextOf("BuyAll"), EndsWith("50 金币")) << path;
        Battle().SellEquippedItem(loot);
        SetGold(1000);
    }
}

TEST_F(QuickBuyTest, ARecipeWithoutAPlanCannotBeBought)
{
    StartHud();
    // A result without materials yields no plan.
    Shop().ShowQuickBuy(std::make_shared<SynthesisRecipe>(SynthesisRecipe{.result = Equipment(EndlessBlade)}));
    EXPECT_EQ(TextOf("Costs"), "配方或材料数据无效，暂不能购买合成");
    EXPECT_FALSE(IsInteractable("BuyAndSynthesize"));
    EXPECT_FALSE(IsInteractable("BuyAll"));
}

} // namespace
} // namespace Keepstone
