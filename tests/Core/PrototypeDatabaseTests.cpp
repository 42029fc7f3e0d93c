/*
 * Checks the built-in content and the rules around it: what the factories for heroes, enemies,
 * waves, shop items and recipes hand out, what unknown enum values get, and how authored text
 * becomes a wave or an enemy type. The catalog tests work on the shop and recipes of their fixture
 * and change them through the pointers that Kind and Recipe find by id. Several expectations are
 * totals of the content, so adding or removing a hero, wave or recipe means changing those numbers
 * too.
 */
#include "Core/Catalog.h"
#include "Engine/Resources/Fields.h"

#include <fmt/core.h>

#include <limits>
#include <set>
#include <string>

namespace Keepstone
{
namespace
{

using namespace EquipmentIds;
using namespace PrototypeDatabase;

TEST(PrototypeDatabase, GivesEveryCallerItsOwnHero)
{
    std::set<std::string> names;
    for (const HeroType type : AllHeroTypes)
    {
        SCOPED_TRACE(ToString(type));
        // The first hero is spoiled before the second is made. If both calls returned one shared
        // definition, the second would show a damage of -1 and fail the check for a positive
        // value.
        const HeroDefinitionPtr changed = CreateHero(type);
        changed->baseStats.damage = -1.0f;

        const HeroDefinitionPtr hero = CreateHero(type);
        EXPECT_EQ(hero->heroType, type);
        EXPECT_EQ(hero->heroName, GetHeroDisplayName(type));
        EXPECT_GT(hero->baseStats.damage, 0.0f);
        EXPECT_FALSE(hero->activeSkill.description.empty());
        names.insert(hero->heroName);
    }
    EXPECT_EQ(names.size(), 9u);
}

TEST(PrototypeDatabase, KeepsTheDefaultsForUnknownTypes)
{
    const HeroDefinitionPtr hero = CreateHero(static_cast<HeroType>(-1));
    EXPECT_EQ(hero->heroName, "英雄");
    EXPECT_EQ(hero->baseStats, HeroStats{});

    const auto unknown = static_cast<EnemyType>(8);
    // An unknown enemy has an empty name, so the check for "" after the loop proves that no listed
    // type falls back to the defaults.
    EXPECT_EQ(CreateEnemy(unknown)->enemyName, "");
    EXPECT_FALSE(EnemyTypeRules::IsRegular(unknown));
    std::set<std::string> enemyNames;
    for (const EnemyType type : AllEnemyTypes)
        enemyNames.insert(CreateEnemy(type)->enemyName);
    EXPECT_EQ(enemyNames.size(), 8u);
    EXPECT_FALSE(enemyNames.contains(""));
}

TEST(PrototypeDatabase, HasTenWavesThatEndWithTheBoss)
{
    const std::vector<WaveDefinition> waves = CreatePrototypeWaves();
    std::vector<int> totals;
    for (const WaveDefinition& wave : waves)
    {
        totals.push_back(wave.TotalSpawnCount());
        // The equality works both ways: a wave ending in a boss must be marked final, and a wave
        // marked final must end in one. Each wave needs an entry for back() to be valid.
        EXPECT_EQ(wave.finalWave, wave.entries.back().enemyType == EnemyType::Boss);
    }
    EXPECT_THAT(totals, testing::ElementsAre(10, 12, 16, 14, 17, 17, 20, 20, 28, 4));
}

TEST(WaveDefinition, CountsNeitherNegativeGroupsNorPastTheIntRange)
{
    WaveDefinition wave{.entries = {{.count = 3}, {.count = -2}, {.count = 4}}};
    // 3 + 4 = 7: the group of -2 counts as nothing instead of lowering the total to 5.
    EXPECT_EQ(wave.TotalSpawnCount(), 7);
    wave.entries.push_back({.count = std::numeric_limits<int>::max()});
    EXPECT_EQ(wave.TotalSpawnCount(), std::numeric_limits<int>::max());
}

TEST(WaveDefinition, AnAuthoredWaveHoldsAtMostAHundredThousandEnemies)
{
    const auto wave = [](int first, int second) {
        return fmt::format(R"({{"entries": [{{"count": {}}}, {{"count": {}}}]}})", first, second);
    };
    EXPECT_EQ(ParseRecord<WaveDefinition>(wave(60000, 40000)).TotalSpawnCount(), 100000);
    EXPECT_THROW(ParseRecord<WaveDefinition>(wave(60000, 40001)), ContentError);
    // The sum of 4,000,000,000 does not fit a 32-bit int and would wrap to a negative number,
    // which a plain comparison with the limit would let through.
    EXPECT_THROW(ParseRecord<WaveDefinition>(wave(2000000000, 2000000000)), ContentError);
}

TEST(EnemyType, ParsesNamesInAnyCaseAndDefinedNumbers)
{
    EXPECT_EQ(TryParseEnemyType("wArLoRd"), EnemyType::Warlord);
    EXPECT_EQ(TryParseEnemyType("4"), EnemyType::Boss);
    for (const char* text : {"", "8", "-1", "1.0", "Grunts"})
        EXPECT_EQ(TryParseEnemyType(text), std::nullopt) << text;
}

TEST_F(CatalogTest, HoldsEveryNamedItemOnce)
{
    EXPECT_THAT(shop, testing::SizeIs(BaseItems.size()));
    EXPECT_THAT(recipes, testing::SizeIs(23));
    for (size_t index = 0; index < shop.size(); ++index)
        EXPECT_EQ(shop[index]->equipmentId, BaseItems.at(index));
    for (const std::string_view id : RegularSynthesizedItems)
        EXPECT_TRUE(Recipe(id)) << id;
    for (const std::string_view id : Artifacts)
        EXPECT_TRUE(Recipe(id)) << id;
    // This compares pointers: a recipe built on another's product must hold that very definition,
    // not an equal copy.
    EXPECT_EQ(Recipe(ElectricBlade)->firstMaterial, Recipe(SwiftCombo)->result);

    std::set<std::string> ids;
    for (const EquipmentDefinitionPtr& item : shop)
        ids.insert(item->equipmentId);
    for (const SynthesisRecipePtr& recipe : recipes)
        ids.insert(recipe->result->equipmentId);
    EXPECT_EQ(ids.size(), 33u);
}

TEST_F(CatalogTest, AMissingMaterialDropsEveryRecipeAboveIt)
{
    std::erase(shop, Kind(CopperRing));
    recipes = CreateSynthesisRecipes(shop);
    // Of the 23 recipes 19 remain, as these four need the ring, directly or through another
    // recipe's result.
    EXPECT_EQ(recipes.size(), 19u);
    for (const std::string_view id : {HunterEye, LuckyCoin, PhantomDoubleBlade, HunterKingSigil})
        EXPECT_FALSE(Recipe(id)) << id;
    EXPECT_TRUE(CreateSynthesisRecipes({}).empty());
}

TEST_F(CatalogTest, RefreshingRestoresAurasAndOtherwiseReportsNoChange)
{
    EXPECT_FALSE(RefreshAuraEquipmentRecipes(recipes));

    // A copy by value, so the edits made through the pointer below leave it as the reference.
    const EquipmentDefinition horn = *Kind(ArcaneLens);
    Kind(ArcaneLens)->damageBonus = 10.0f;
    Kind(ArcaneLens)->slowOnHit = true;
    EXPECT_TRUE(RefreshAuraEquipmentDefinition(Kind(ArcaneLens)));
    EXPECT_EQ(*Kind(ArcaneLens), horn);

    Recipe(AfflictionPrism)->firstMaterial = Kind(Dagger);
    EXPECT_TRUE(RefreshAuraEquipmentRecipes(recipes));
    EXPECT_EQ(Recipe(AfflictionPrism)->firstMaterial, Kind(ArcaneCrystal));

    // The sword has no aura definition to restore, so even an edited one is reported as unchanged.
    Kind(IronSword)->damageBonus = 1.0f;
    EXPECT_FALSE(RefreshAuraEquipmentDefinition(Kind(IronSword)));
    EXPECT_FALSE(RefreshAuraEquipmentRecipes(recipes));
}

} // namespace
} // namespace Keepstone
