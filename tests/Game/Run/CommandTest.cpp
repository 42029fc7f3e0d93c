/*
 * Drives the player's commands on a run: recruiting, placing, upgrading, selling, equipping,
 * buying and synthesizing. Each test sets the gold, issues commands and then reads gold, bag,
 * feedback text and sound cues. TakeCues hands over the cues since its last call, so one list
 * shows which commands succeeded, which were denied and which were ignored without a sound.
 * Synthesis plans are quotes: they are taken first and passed back with the command that uses
 * them.
 */
#include "Game/Run/Items/MissingMaterials.h"
#include "Game/Run/RunFixture.h"
#include "Map/TowerSlot.h"

namespace Keepstone
{
namespace
{

using enum VelmoorUiSound;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class CommandTest : public RunFixture
{
public:
    // The run below is a member initialiser, so it has already started when this body resets the
    // hero growth.
    CommandTest() { Balance().heroGrowth = {}; }

    HeroUnit& SelectNewHero()
    {
        HeroUnit& hero = DeployHero(HeroType::Vera, FarAway);
        run.SetSelectedHero(&hero);
        return hero;
    }

    void LoseTheRun() { run.Systems().ending.Defeat(RunDefeatReason::MonsterPressure); }

    std::vector<std::string> Bag() const
    {
        std::vector<std::string> ids;
        for (const EquippedItemPtr& item : run.ItemInventory())
            ids.push_back(item->definition->equipmentId);
        return ids;
    }

    GameManager& run = StartOpenField();
};

TEST_F(CommandTest, OnlyTheFirstRecruitIsFreeAndEachRemembersItsPrice)
{
    // The first recruit is free and the second costs 175, which leaves 25, too little for a third.
    SetGold(200);
    for (int recruit = 0; recruit < 3; ++recruit)
        run.BuyHero(HeroType::Vera);
    EXPECT_THAT(TakeCues(), ElementsAre(Card, Card, Denied));
    EXPECT_EQ(run.Gold(), 25);

    TowerSlot* slot = run.Slots()[0].Get();
    // No ice mage is waiting, so this call does nothing. The next places the first recruit, and
    // the last finds the slot taken; only the placement makes a sound.
    run.PlacePendingHero(slot, HeroType::IceMage);
    run.PlacePendingHero(slot);
    run.PlacePendingHero(slot);
    EXPECT_THAT(TakeCues(), ElementsAre(Place));
    EXPECT_EQ(slot->occupant.Get(), run.SelectedHero());
    EXPECT_EQ(run.GetSelectedHeroSellValue(), 0);

    run.PlacePendingHero(run.Slots()[1].Get(), HeroType::Vera);
    // Selling returns 80% of the price paid: 175 * 0.8 = 140, and 0 for the free recruit.
    EXPECT_EQ(run.GetSelectedHeroSellValue(), 140);
}

TEST_F(CommandTest, UpgradesCostGoldUpToTheHighestLevel)
{
    run.UpgradeSelectedHero();
    HeroUnit& hero = SelectNewHero();
    // Enough for exactly two upgrades. The third is denied, and the sale value becomes 80% of the
    // 100 spent.
    SetGold(100);
    run.UpgradeSelectedHero();
    EXPECT_EQ(run.LatestGrowthFeedback(), "薇拉 升至 Lv.2 · 战力提升");
    run.UpgradeSelectedHero();
    EXPECT_EQ(run.LatestGrowthFeedback(), "薇拉 升至 Lv.3 · 技能进阶");
    run.UpgradeSelectedHero();
    EXPECT_EQ(run.GetSelectedHeroSellValue(), 80);

    SetGold(9999);
    hero.level = 10;
    run.UpgradeSelectedHero();
    EXPECT_EQ(run.GetSelectedHeroUpgradeCost(), -1);
    EXPECT_THAT(TakeCues(), ElementsAre(Grow, Grow, Denied, Denied));
}

TEST_F(CommandTest, ASoldHeroFreesItsSlotAndLeavesItsItemsAndCannotBeSoldAgain)
{
    HeroUnit& hero = SelectNewHero();
    const Handle<TowerSlot> slot = hero.slot;
    hero.acquisitionCost = 175;
    GiveItem("quiver");
    Wear(hero, "dagger");
    Wear(hero, "iron_sword");
    SetGold(0);
    // Opens a panel that pauses the battle, so the sale also has to lift the pause.
    run.ToggleEquipment();

    EXPECT_TRUE(run.SellSelectedHero());
    run.SetSelectedHero(&hero);
    EXPECT_FALSE(run.SellSelectedHero());
    EXPECT_EQ(run.Gold(), 140);
    EXPECT_THAT(Bag(), ElementsAre("quiver", "dagger", "iron_sword"));
    EXPECT_FALSE(slot->occupied || run.IsBattlePaused());
    EXPECT_EQ(run.GetHeroRecruitCost(), 0);
}

TEST_F(CommandTest, ItemsMoveBetweenTheShopTheBagAndTheSelectedHero)
{
    HeroUnit& hero = SelectNewHero();
    const float bareDamage = hero.stats->damage;
    // The flame sword cannot be bought and gives no cue. The first iron sword takes 45 and leaves
    // 5, so the second is denied.
    SetGold(50);
    run.BuyEquipment(Equipment("flame_sword"));
    run.BuyEquipment(Equipment("iron_sword"));
    run.BuyEquipment(Equipment("iron_sword"));
    const EquippedItemPtr sword = run.ItemInventory().at(0);

    run.EquipFromInventory(run.ItemInventory().front());
    // The sword has left the bag by now, so this must not add its 15 damage twice.
    run.EquipFromInventory(sword);
    EXPECT_EQ(hero.stats->damage, bareDamage + 15.0f);
    EXPECT_EQ(run.LatestGrowthFeedback(), "薇拉 装备 铁剑");
    run.UnequipItem(hero.equipment.front());
    EXPECT_EQ(hero.stats->damage, bareDamage);

    run.EquipFromInventory(sword);
    run.SetSelectedHero(nullptr);
    run.SellEquippedItem(sword);
    EXPECT_EQ(run.Gold(), 5) << "only the selected hero's items can be sold";
    run.SetSelectedHero(&hero);
    run.SellEquippedItem(sword);
    run.SellEquippedItem(sword);
    EXPECT_EQ(run.Gold(), 5 + 29);
    EXPECT_THAT(TakeCues(), ElementsAre(Trade, Denied, Place, Place, Trade));
}

TEST_F(CommandTest, AHeroThatRefusesAnItemSaysWhy)
{
    HeroUnit& hero = SelectNewHero();
    Wear(hero, "arcane_lens");
    run.EquipFromInventory(GiveItem("affliction_prism"));
    EXPECT_EQ(run.LatestGrowthFeedback(), "每位英雄限装备1件光环神器。");

    while (hero.CanEquip())
        Wear(hero, "dagger");
    run.EquipFromInventory(GiveItem("quiver"));
    EXPECT_EQ(run.LatestGrowthFeedback(), "装备槽已满。");
    EXPECT_THAT(Bag(), ElementsAre("affliction_prism", "quiver"));
    EXPECT_THAT(TakeCues(), ElementsAre(Denied, Denied));
}

TEST_F(CommandTest, SynthesisNeedsTwoDistinctItemsAndTakesTheBagsBeforeAHeros)
{
    TheWorld().growthTrialTelemetry.reset();
    const SynthesisRecipePtr recipe = RecipeFor("arcane_crystal");
    HeroUnit& hero = SelectNewHero();
    const float bareRange = hero.stats->range;
    const EquippedItemPtr worn = Wear(hero, "eagle_eye");
    const EquippedItemPtr spare = GiveItem("eagle_eye");
    // Gives both items the same instance id, so they count as one item and cannot serve as two
    // materials. The spare's own id is kept to be restored below.
    const InstanceId spareId = std::exchange(spare->instanceId, worn->instanceId);
    SetGold(100);
    EXPECT_FALSE(run.SynthesizeEquipment(recipe));
    EXPECT_EQ(run.GetOwnedEquipmentCount(spare->definition), 1);

    spare->instanceId = spareId;
    EXPECT_EQ(run.GetOwnedEquipmentCount(spare->definition), 2);
    EXPECT_TRUE(run.SynthesizeEquipment(recipe));
    EXPECT_THAT(Bag(), ElementsAre("arcane_crystal"));
    EXPECT_EQ(hero.stats->range, bareRange);
    EXPECT_THAT(TakeCues(), ElementsAre(Denied, Grow));
    // The bag's spare, id 2, is used before the worn item, id 1, although the worn one is older.
    // Nothing was invested in either, so the result's 65 is the fee alone.
    EXPECT_THAT(log.Matching("[EquipmentEconomy]"),
                ElementsAre("[EquipmentEconomy] synthesize arcane_crystal; pricing=equipment-economy-v1.7-regular.2; "
                            "first=eagle_eye:00000000000000000002; first_invested=0; "
                            "second=eagle_eye:00000000000000000001; second_invested=0; result=00000000000000000003; "
                            "invested=65; fee=65; gold_before=100; gold_after=35; delta=-65"));
}

TEST_F(CommandTest, MissingMaterialsSpareWhatIsOwnedAndRefuseABrokenTree)
{
    const SynthesisRecipePtr recipe = RecipeFor("flame_sword");
    const auto missing = [&] {
        std::vector<std::pair<std::string, int>> counts;
        const auto materials = run.GetMissingMaterialsForRecipe(recipe);
        for (const MissingMaterial& material : materials.value())
            counts.emplace_back(material.definition->equipmentId, material.count);
        return counts;
    };
    EXPECT_THAT(missing(), ElementsAre(Pair("iron_sword", 2), Pair("hand_axe", 1), Pair("boss_badge", 1)));
    // The loose sword covers one of the two needed. The finished boss_blade covers the other along
    // with the badge, because an owned intermediate spares its whole branch.
    GiveItem("iron_sword");
    GiveItem("boss_blade");
    EXPECT_THAT(missing(), ElementsAre(Pair("hand_axe", 1)));

    EXPECT_FALSE(FindMissingMaterials(recipe, {recipe}, {})) << "an intermediate without a recipe";
    // Makes the warblade a material of itself; the search has to give up instead of following it
    // forever.
    RecipeFor("heavy_warblade")->secondMaterial = Equipment("heavy_warblade");
    EXPECT_FALSE(run.TryQuickBuyRecipeMaterials(recipe)) << "a cycle";
}

TEST_F(CommandTest, QuickBuysAreAllOrNothingAndRefusedAfterTheRun)
{
    // The materials cost 95, so this is one short, and nothing at all may be bought.
    SetGold(94);
    EXPECT_FALSE(run.TryQuickBuyRecipeMaterials(RecipeFor("endless_blade")));
    // A count this large would overflow an int once multiplied by the price, and it must still be
    // refused.
    EXPECT_FALSE(run.TryBuyMissingMaterial(Equipment("dagger"), std::numeric_limits<int>::max()));
    SetGold(1095);
    EXPECT_TRUE(run.TryQuickBuyRecipeMaterials(RecipeFor("endless_blade")));

    LoseTheRun();
    // With every material in the bag there is nothing to buy, so this succeeds even after the
    // defeat, cue included, and takes no gold.
    EXPECT_TRUE(run.TryQuickBuyRecipeMaterials(RecipeFor("endless_blade"))) << "nothing is missing";
    EXPECT_FALSE(run.TryQuickBuyRecipeMaterials(RecipeFor("eagle_bow")));
    EXPECT_FALSE(run.TryBuyMissingMaterial(Equipment("dagger"), 1));
    EXPECT_EQ(run.Gold(), 1000);
    EXPECT_THAT(TakeCues(), ElementsAre(Denied, Denied, Trade, Trade, Denied, Denied));
}

TEST_F(CommandTest, AQuoteIsHonouredOnceAndOnlyWhileItHolds)
{
    const SynthesisRecipePtr recipe = RecipeFor("flame_sword");
    HeroUnit& hero = SelectNewHero();
    const EquippedItemPtr blade = GiveItem("boss_blade");
    // Quoted while the blade is in the bag. Equipping it moves the material, so this plan no
    // longer holds and a new one is needed.
    const SynthesisPlanPtr stale = run.GetQuickSynthesisPlan(recipe);
    run.EquipFromInventory(blade);
    const SynthesisPlanPtr quote = run.GetQuickSynthesisPlan(recipe);
    // Gold for two syntheses, so the second use of the quote fails because it is spent and not for
    // lack of money.
    SetGold(2 * quote->Total());
    TakeCues();

    EXPECT_FALSE(run.TryQuickSynthesize(recipe, stale));
    EXPECT_TRUE(run.TryQuickSynthesize(recipe, quote));
    EXPECT_FALSE(run.TryQuickSynthesize(recipe, quote));
    EXPECT_EQ(run.Gold(), quote->Total());
    EXPECT_THAT(hero.equipment, IsEmpty());
    EXPECT_THAT(Bag(), ElementsAre("flame_sword"));
    EXPECT_THAT(TakeCues(), ElementsAre(Denied, Awaken, Denied));
}

TEST_F(CommandTest, TheMaterialsOfAQuoteCanBeBoughtWithoutItsFees)
{
    const SynthesisRecipePtr recipe = RecipeFor("flame_sword");
    const SynthesisPlanPtr quote = run.GetQuickSynthesisPlan(recipe);
    SetGold(quote->MaterialCost());
    EXPECT_FALSE(run.TryQuickSynthesize(recipe, quote));
    EXPECT_TRUE(run.TryPurchaseQuickSynthesisMaterials(recipe, quote));
    // A new quote finds nothing left to buy, which is refused without a cue.
    EXPECT_FALSE(run.TryPurchaseQuickSynthesisMaterials(recipe, run.GetQuickSynthesisPlan(recipe)));
    EXPECT_EQ(run.Gold(), 0);
    EXPECT_THAT(Bag(), ElementsAre("iron_sword", "hand_axe", "boss_badge", "iron_sword"));
    EXPECT_THAT(TakeCues(), ElementsAre(Denied, Trade));
}

TEST_F(CommandTest, AnAdGrantsAnArtifactItsExperienceOnce)
{
    // An ad is worth 100 experience, but growth stops at 800, so only 40 is added and reported.
    const EquippedItemPtr nearlyGrown = Wear(SelectNewHero(), "frost_bow", 760);
    EXPECT_TRUE(run.TryGrantArtifactAdExperience(nearlyGrown));
    EXPECT_EQ(run.LatestGrowthFeedback(), "冰霜弓 · 经验 +40");

    const EquippedItemPtr spare = GiveItem("flame_sword");
    EXPECT_TRUE(run.TryGrantArtifactAdExperience(spare));
    // Refused in turn: an item that has had its ad, a fully grown one, an ordinary item and no
    // item.
    for (const EquippedItemPtr& refused : {spare, GiveItem("frost_bow", 800), GiveItem("dagger"), EquippedItemPtr()})
        EXPECT_FALSE(run.TryGrantArtifactAdExperience(refused));
    EXPECT_EQ(spare->artifactExperience, 100);
}

} // namespace
} // namespace Keepstone
