/*
 * Checks that the separate ways to price a synthesized item agree: the full acquisition cost, the
 * remaining cost with owned items, the base material cost and the synthesis plan. They walk the
 * same tree of recipes, in which a leaf is a base item to buy or an owned item to use. Broken
 * trees, doubtful items and overflowing sums must give no result instead of a wrong number. Tests
 * change the fixture's shop and recipes directly, so the order of edits and calls matters.
 */
#include "Core/Catalog.h"
#include "Core/Equipment/EquipmentEconomyPricing.h"
#include "Core/Equipment/EquipmentSynthesisPlan.h"
#include "Core/Equipment/EquipmentUpgradePricing.h"
#include "Core/Equipment/SynthesisFeeTable.h"

#include <limits>

namespace Keepstone
{
namespace
{

using namespace EquipmentIds;
using namespace EquipmentEconomyPricing;
using EquipmentUpgradePricing::TryGetBaseMaterialCost;
using testing::ElementsAre;

class Pricing : public CatalogTest
{
public:
    // The result is empty when the plan is refused, so tests that read the plan rely on a complete
    // recipe tree.
    SynthesisPlanPtr Plan(std::string_view resultId, const ItemList& owned = {}) const
    {
        return EquipmentSynthesisPlan::TryBuild(Recipe(resultId), recipes, shop, owned);
    }
};

// Keeps the order of the leaves and lists a kind once per leaf, so an item needed twice appears
// twice.
std::vector<std::string> Purchases(const EquipmentSynthesisPlan& plan)
{
    std::vector<std::string> ids;
    for (const auto* leaf : plan.Root().Leaves())
    {
        if (leaf->NeedsPurchase())
            ids.push_back(leaf->Definition->equipmentId);
    }
    return ids;
}

TEST_F(Pricing, EveryRecipeHasAPlanThatCostsItsAcquisitionPrice)
{
    for (const SynthesisRecipePtr& recipe : recipes)
    {
        SCOPED_TRACE(recipe->result->equipmentId);
        const SynthesisPlanPtr plan = Plan(recipe->result->equipmentId);
        ASSERT_TRUE(plan);
        EXPECT_EQ(plan->Total(), TryGetTotalAcquisitionCost(recipe->result, recipes));
        EXPECT_EQ(plan->MaterialCost(), TryGetBaseMaterialCost(recipe->result, recipes));
        // Nothing is owned here, so the whole investment is what the plan itself costs.
        EXPECT_EQ(plan->Root().Investment, plan->Total());
    }

    const SynthesisPlanPtr blade = Plan(ElectricBlade);
    EXPECT_EQ(blade->MaterialCost(), 185);
    EXPECT_EQ(blade->Fees(), 795);
    // HuntingBow is needed in both branches and must be bought twice.
    EXPECT_THAT(Purchases(*blade), ElementsAre(LeatherGloves, HuntingBow, LightningGem, HuntingBow));
}

TEST_F(Pricing, OwnedItemsAreUsedOnceAndTheResultItselfNever)
{
    const EquippedItemPtr ring = Item(CopperRing);
    const struct
    {
        const char* situation;
        std::string_view result;
        // Owned items may include null, which is skipped, and two objects with one id, which count
        // once.
        ItemList owned;
        int materials;
        int fees;
    } cases[] = {
        {"one of two rings", LuckyCoin, {ring}, 50, 70},
        {"both rings", LuckyCoin, {ring, nullptr, Item(CopperRing)}, 0, 70},
        {"two objects with one id", LuckyCoin, {ring, std::make_shared<EquippedItem>(*ring)}, 50, 70},
        {"the result", LuckyCoin, {Item(LuckyCoin)}, 100, 70},
        {"an intermediate before its parts", ElectricBlade, {Item(HuntingBow), Item(SwiftCombo)}, 25, 740},
    };
    for (const auto& [situation, result, owned, materials, fees] : cases)
    {
        SCOPED_TRACE(situation);
        // With SwiftCombo owned, a whole branch drops out with its parts and its fee of 55, which
        // lowers the fees from 795 to 740. The bow is then free for the other branch, leaving one
        // part for 25. Using the bow first would waste it on parts that SwiftCombo already covers.
        const auto cost = TryGetRemainingCost(Recipe(result), recipes, owned);
        ASSERT_TRUE(cost);
        EXPECT_EQ(cost->missingMaterialCost, materials);
        EXPECT_EQ(cost->unpaidFees, fees);
    }
}

TEST_F(Pricing, ABrokenRecipeTreeHasNoPriceAtAll)
{
    const struct
    {
        const char* situation;
        std::function<void()> damage;
        // Some damage spoils only the full price; the sum of the base materials still exists.
        bool hasBaseCost = false;
    } cases[] = {
        {"two recipes", [this] { recipes.push_back(std::make_shared<SynthesisRecipe>(*Recipe(BossBlade))); }},
        {"no recipe", [this] { std::erase(recipes, Recipe(BossBlade)); }},
        {"a circle", [this] { Recipe(BossBlade)->firstMaterial = Kind(BossBlade); }},
        {"a core material", [this] { Kind(HandAxe)->category = EquipmentCategory::Core; }},
        {"a negative price", [this] { Kind(HandAxe)->price = -5; }},
        {"a sum beyond an int", [this] { Kind(IronSword)->price = 2000000000; }},
        {"a price off the step", [this] { Kind(HandAxe)->price = 47; }, true},
        {"a base item with a fee",
         [this] {
             // BossBlade becomes a base item that still has a recipe. It moves down into
             // HeavyWarblade, and EagleBow takes its old place, so the fee on a base item is the
             // only fault left in the tree.
             Kind(BossBlade)->category = EquipmentCategory::Base;
             Recipe(HeavyWarblade)->firstMaterial = Kind(BossBlade);
             Recipe(FlameSword)->secondMaterial = Kind(EagleBow);
         },
         true},
    };
    for (const auto& [situation, damage, hasBaseCost] : cases)
    {
        SCOPED_TRACE(situation);
        // The damage edits shared definitions, so both lists are rebuilt for each case. The
        // recipes must follow the shop they refer to.
        shop = PrototypeDatabase::CreateShopEquipment();
        recipes = PrototypeDatabase::CreateSynthesisRecipes(shop);
        // The items must be made before the damage, because removing the BossBlade recipe would
        // leave no definition to find.
        const ItemList bothMaterials{Item(HeavyWarblade), Item(BossBlade)};
        damage();
        EXPECT_FALSE(TryGetTotalAcquisitionCost(Kind(FlameSword), recipes));
        // Owning both materials does not help: the whole tree is checked, even the parts that need
        // not be made.
        EXPECT_FALSE(Plan(FlameSword, bothMaterials));
        EXPECT_EQ(TryGetBaseMaterialCost(Kind(FlameSword), recipes).has_value(), hasBaseCost);
    }
}

TEST_F(Pricing, APlanTakesTheEarlierItemForTheFirstMaterial)
{
    const EquippedItemPtr bow = Item(HuntingBow);
    bow->actualInvested = 5;
    const SynthesisPlanPtr plan = Plan(ElectricBlade, {bow});
    EXPECT_THAT(Purchases(*plan), ElementsAre(LeatherGloves, LightningGem, HuntingBow));
    EXPECT_EQ(plan->Root().First->Second->Owned, bow);
    // The bow brings its own investment of 5, which belongs to the finished item but not to the
    // price still to pay.
    EXPECT_EQ(plan->Root().Investment, plan->Total() + 5);
}

TEST_F(Pricing, APlanRefusesDoubtfulItemsAndWhatTheShopLacks)
{
    const EquippedItemPtr ring = Item(CopperRing);
    // A repeated item refuses the plan, although the remaining cost above merely counts it once.
    EXPECT_FALSE(Plan(EagleBow, {ring, ring}));
    EXPECT_FALSE(Plan(EagleBow, {ring, std::make_shared<EquippedItem>(*ring)}));
    // A negative investment is invalid, and the largest int overflows as soon as the other ring
    // and the fee are added.
    for (const int invested : {-1, std::numeric_limits<int>::max()})
    {
        ring->actualInvested = invested;
        EXPECT_FALSE(Plan(LuckyCoin, {ring})) << invested;
    }
    // The recipe still knows the Quiver, but a plan may only buy what the shop lists.
    std::erase(shop, Kind(Quiver));
    EXPECT_FALSE(Plan(EagleBow));
}

TEST_F(Pricing, APlanMatchesOnlyAnUnusedOneOfTheSameState)
{
    const ItemList owned{Item(Quiver)};
    const SynthesisPlanPtr shown = Plan(FrostBow, owned);
    EXPECT_TRUE(shown->Matches(Plan(FrostBow, owned)));
    // Another Quiver has a different id, so a plan shown for the first one is out of date.
    EXPECT_FALSE(shown->Matches(Plan(FrostBow, {Item(Quiver)})));
    EXPECT_FALSE(shown->Matches(nullptr));

    const SynthesisPlanPtr worn = Plan(FrostBow, owned);
    // The plans share the item but not their leaves, so this changes only one of them.
    worn->Root().Leaves()[1]->IsEquipped = true;
    EXPECT_FALSE(shown->Matches(worn));

    shown->Used = true;
    // A used plan matches in neither direction, which keeps it from being carried out a second
    // time.
    EXPECT_FALSE(shown->Matches(Plan(FrostBow, owned)));
    EXPECT_FALSE(Plan(FrostBow, owned)->Matches(shown));
}

TEST(SynthesisFeeTable, OneBadEntryRefusesTheTable)
{
    using namespace SynthesisFeeTable;
    const struct
    {
        std::string_view replaced;
        // The fee is wider than an int, so 3 billion reaches the check unchanged.
        Entry entry;
        bool valid;
    } cases[] = {
        {EagleBow, {EagleBow, 0}, true},           {FlameSword, {FlameSword, 0}, false},
        {EagleBow, {EagleBow, 62}, false},         {EagleBow, {EagleBow, -5}, false},
        {EagleBow, {EagleBow, 3000000000}, false}, {EagleBow, {BossBlade, 65}, false},
        {EagleBow, {Dagger, 65}, false},
    };
    // EagleBow may be free but FlameSword may not. 62 is no multiple of five. Renaming the entry
    // to BossBlade gives that id two fees and EagleBow none, and Dagger is not the result of a
    // recipe.
    for (const auto& [replaced, entry, valid] : cases)
    {
        std::vector table(Entries().begin(), Entries().end());
        *std::ranges::find(table, replaced, &Entry::id) = entry;
        EXPECT_EQ(IsValid(table), valid) << entry.id << ' ' << entry.fee;
    }
    // Dropping the first entry leaves one result without a fee, so the table must be complete.
    EXPECT_FALSE(IsValid(Entries().subspan(1)));
}

} // namespace
} // namespace Keepstone
