/*
 * Follows items from their creation through purchase, drop and synthesis to their sale, and checks
 * the lucky coin draw. Identity links these steps: instance ids order items, expose the same item
 * used twice and fix the order in which coins draw. The fixture restarts the id counter for each
 * test, so items made one after another have rising ids. Refused operations return nothing, while
 * misuse of the coin draw throws.
 */
#include "Core/Catalog.h"

#include <limits>

namespace Keepstone
{
namespace
{

using namespace EquipmentIds;
using namespace EquipmentEconomy;
using testing::ElementsAre;
using Economy = CatalogTest;

TEST_F(Economy, InstanceIdsCountUpAndSkipThoseInUse)
{
    EXPECT_EQ(Item(Dagger)->instanceId.View(), "00000000000000000001");
    // Ids that are already set stay unchanged, whatever their form. The well-formed 50 moves the
    // counter, so the next item gets 51. "abc" is no number and the twenty nines exceed 64 bits,
    // so neither may disturb it.
    for (const char* id : {"00000000000000000050", "abc", "7", "99999999999999999999"})
    {
        const auto item = std::make_shared<EquippedItem>(EquippedItem{.instanceId = id});
        EnsureIdentity(item);
        EXPECT_EQ(item->instanceId.View(), id);
    }
    EXPECT_EQ(Item(Dagger)->instanceId.View(), "00000000000000000051");
}

TEST_F(Economy, SortingByIdentityNamesNewItemsAndSkipsBrokenOnes)
{
    const EquippedItemPtr older = Item(Dagger);
    const EquippedItemPtr newer = Item(Quiver);
    const auto unnamed = std::make_shared<EquippedItem>(EquippedItem{.definition = Kind(HandAxe)});
    // The list starts with an entry to show that the sort replaces old content and does not append
    // to it.
    ItemList sorted{older};
    // The unnamed item gets its id during the sort and is therefore last. The null pointer and the
    // item without a definition are left out.
    SortByIdentity(ItemList{unnamed, newer, nullptr, std::make_shared<EquippedItem>(), older}, sorted);
    EXPECT_THAT(sorted, ElementsAre(older, newer, unnamed));
}

TEST_F(Economy, AnItemCarriesWhatWasReallyPaidButSellsByTheCatalog)
{
    const EquippedItemPtr bought = CreatePurchased(Kind(IronSword), recipes);
    const EquippedItemPtr dropped = CreateDropped(Kind(Dagger), recipes);
    EXPECT_EQ(bought->purchasePrice, 45);
    EXPECT_EQ(dropped->actualInvested, 0);
    EXPECT_EQ(GetSellValue(dropped, recipes), 32);

    const EquippedItemPtr blade = CreateSynthesized(Recipe(EndlessBlade), dropped, bought, recipes);
    ASSERT_TRUE(blade);
    EXPECT_EQ(blade->purchasePrice, 0);
    // The sword cost 45, the dropped dagger nothing and the fee is 65. The upgrade base below
    // instead counts the dagger at its catalog price of 50.
    EXPECT_EQ(blade->actualInvested, 45 + 65);
    EXPECT_EQ(blade->upgradeBaseCost, 45 + 50);
    // Catalog prices and fee make 160, and 65 percent of that is 104. What was really paid, 110,
    // plays no part.
    EXPECT_EQ(GetSellValue(blade, recipes), 104);
}

TEST_F(Economy, OnlyBaseItemsWithAPriceAreBoughtOrDropped)
{
    EXPECT_FALSE(CreatePurchased(Kind(EndlessBlade), recipes));
    EXPECT_FALSE(CreateDropped(Kind(EndlessBlade), recipes));
    // This edits the shared definition, so the purchase and the sale below both see the negative
    // price.
    Kind(Dagger)->price = -5;
    EXPECT_FALSE(CreatePurchased(Kind(Dagger), recipes));
    EXPECT_EQ(GetSellValue(Item(Dagger), recipes), 0);
}

TEST_F(Economy, SynthesisNeedsTwoDifferentFittingItemsAndAListedRecipe)
{
    const EquippedItemPtr ring = CreatePurchased(Kind(CopperRing), recipes);
    // Each call makes a new ring with its own id, so only the investment can be the reason for a
    // refusal.
    const auto ringWith = [this](int invested) {
        const EquippedItemPtr item = Item(CopperRing);
        item->actualInvested = invested;
        return item;
    };
    const struct
    {
        const char* situation;
        EquippedItemPtr other;
    } refused[] = {
        {"the same object", ring},
        {"the same id", std::make_shared<EquippedItem>(*ring)},
        {"another kind", Item(Dagger)},
        {"nothing", nullptr},
        {"a negative investment", ringWith(-1)},
        {"an investment beyond an int", ringWith(std::numeric_limits<int>::max() - 100)},
    };
    for (const auto& [situation, other] : refused)
        EXPECT_FALSE(CanCreateSynthesized(Recipe(LuckyCoin), ring, other, recipes)) << situation;

    EXPECT_TRUE(CanCreateSynthesized(Recipe(LuckyCoin), ring, ringWith(0), recipes));
    // The recipe must be the very object in the list; a copy with equal content is refused.
    EXPECT_FALSE(
        CanCreateSynthesized(std::make_shared<SynthesisRecipe>(*Recipe(LuckyCoin)), ring, ringWith(0), recipes));
}

TEST_F(Economy, ArtifactsComeFromSynthesizedItemsAndAreNoMaterial)
{
    // The first material is fixed, so each line varies only the second material and the result.
    const auto isValid = [this](std::string_view material, std::string_view result) {
        return IsValidRecipe(
            std::make_shared<SynthesisRecipe>(SynthesisRecipe{"", Kind(BossBlade), Kind(material), Kind(result)}));
    };
    EXPECT_TRUE(isValid(Dagger, EagleBow));
    // FlameSword needs two synthesized materials, so the base item Dagger is not enough, though it
    // serves for EagleBow.
    EXPECT_FALSE(isValid(Dagger, FlameSword));
    EXPECT_FALSE(isValid(FrostBow, FlameSword));
    EXPECT_FALSE(isValid(Dagger, Quiver));
    Kind(Dagger)->category = EquipmentCategory::Core;
    EXPECT_FALSE(isValid(Dagger, EagleBow));
}

TEST_F(Economy, EveryLuckyCoinDrawsInIdOrderAndTheFirstSuccessWins)
{
    const EquippedItemPtr a = Item(LuckyCoin);
    const EquippedItemPtr b = Item(LuckyCoin);
    const EquippedItemPtr c = Item(LuckyCoin);
    // The snapshot drops the Dagger and the repeated coin and sorts the rest by id.
    const auto ids = SnapshotLuckyCoinInstanceIds(ItemList{c, Item(Dagger), a, b, c});
    EXPECT_THAT(ids, ElementsAre(a->instanceId, b->instanceId, c->instanceId));

    const std::vector samples{0.1, 0.05, 0.01};
    size_t drawn = 0;
    // The ids are passed in reverse to show that the roll sorts them itself. A fourth draw would
    // throw, because at() checks the index.
    const LuckyCoinRollResult roll =
        RollLuckyCoins(std::vector(ids.rbegin(), ids.rend()), [&] { return samples.at(drawn++); });
    EXPECT_EQ(roll.Samples, samples);
    // A sample must be below 0.1 to succeed, so exactly 0.1 fails. The third coin still draws
    // after the second has won, but the gold stays at 1.
    EXPECT_THAT(roll.Successes, ElementsAre(false, true, true));
    EXPECT_EQ(roll.WinningInstanceId, b->instanceId);
    EXPECT_EQ(roll.GoldDelta(), 1);
    // The chance that at least one of three coins succeeds is 1 minus 0.9 cubed.
    EXPECT_NEAR(roll.CombinedChance(), 0.271, 1e-12);
}

TEST(LuckyCoins, MisuseThrows)
{
    using Ids = std::vector<InstanceId>;
    EXPECT_THROW(RollLuckyCoins(Ids{"a", "a"}, [] { return 0.5; }), std::invalid_argument);
    EXPECT_THROW(RollLuckyCoins(Ids{""}, [] { return 0.5; }), std::invalid_argument);
    EXPECT_THROW(RollLuckyCoins(Ids{"a"}, nullptr), std::invalid_argument);
    // Samples must lie below 1. Without coins the source is not asked, so the same value does no
    // harm in the next line.
    EXPECT_THROW(RollLuckyCoins(Ids{"a"}, [] { return 1.0; }), std::out_of_range);
    EXPECT_EQ(RollLuckyCoins(Ids{}, [] { return 1.0; }).GoldDelta(), 0);
}

} // namespace
} // namespace Keepstone
