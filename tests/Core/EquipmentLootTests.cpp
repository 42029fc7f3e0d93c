/*
 * Checks the loot configuration from loading to a single drop. The file tests replace or edit the
 * shipped settings, and a faulty file must end in one warning without a configuration. The roll
 * tests build small tables in code and pass the samples in as numbers, so nothing is random. A
 * roll first needs a drop chance, which depends on the spawn's context, and then picks an item by
 * weight from what the shop holds.
 */
#include "Core/ConfigFiles.h"
#include "Core/Equipment/EquipmentLootConfig.h"
#include "Core/Prototype/PrototypeDatabase.h"

namespace Keepstone
{
namespace
{

using Loot = EquipmentLootConfig;
using Context = EquipmentLootContext;
using LootFile = ConfigFileTest;

// The one context in this file that may drop: wave 1 and a finite main wave spawn, with the other
// flags left false. Tests copy it and change one thing.
constexpr Context MainWaveRunner{EnemyType::Runner, 1, true};

TEST_F(LootFile, AFaultyFileGivesOneWarningAndNoDrops)
{
    const auto line = [](const std::string& start) {
        return testing::AllOf(testing::StartsWith("[EquipmentLoot] " + start), testing::EndsWith("; drops disabled."));
    };
    // The shipped file has to be loaded before the refusals below replace it.
    EXPECT_TRUE(Loot::Load().value().enabled);
    ExpectRefusal<Loot>(std::nullopt, LogLevel::Warning, line("Missing Balance/"));
    ExpectRefusal<Loot>(" ", LogLevel::Warning, line("Invalid configuration: configuration could not be parsed"));
    ExpectRefusal<Loot>("{}", LogLevel::Warning, line("Invalid configuration: version, seven enemy rules"));
    // 1e39 does not fit a float. The message must give the place in the file, not just say that
    // parsing failed.
    ExpectRefusal<Loot>(R"({"enemyDrops": [{"probability": 1e39}]})", LogLevel::Warning, line("at /enemyDrops[0]"));
}

// The pool is fixed in content, order and weights. "foreign item" therefore changes the pool and
// the weight table together: they still agree with each other, so only the comparison with the
// fixed set can fail.
TEST_F(LootFile, EachRuleNamesItsProblem)
{
    // clang-format off
    ExpectVerdicts(Loot::Load().value(), {
        {"disabled", [](Loot& l) { l.enabled = false; }, ""},
        {"certain drop", [](Loot& l) { l.enemyDrops[0].probability = 1; }, ""},
        {"more than certain", [](Loot& l) { l.enemyDrops[0].probability = 1.01f; }, "enemy rules must"},
        {"boss rule", [](Loot& l) { l.enemyDrops[0].type = "Boss"; }, "enemy rules must"},
        {"repeated rule", [](Loot& l) { l.enemyDrops[0] = l.enemyDrops[1]; }, "enemy rules must"},
        {"nine items", [](Loot& l) { l.equipmentPool.pop_back(); }, "version, seven"},
        {"foreign item", [](Loot& l) { l.equipmentPool[0] = l.equipmentWeights[0].id = "frost_bow"; }, "the first-test"},
        {"other order", [](Loot& l) { std::swap(l.equipmentPool[0], l.equipmentPool[1]); }, "the first-test"},
        {"other weight", [](Loot& l) { l.equipmentWeights[9].weightPercent = 11; }, "the first-test"},
    });
    // clang-format on
}

TEST(LootRoll, OnlyRegularEnemiesOfRegularWavesDrop)
{
    // The boss rule promises a certain drop, yet it must not apply even when the context's own
    // boss flag is false. The lower-case runner shows that case is ignored.
    const Loot loot{.enemyDrops = {{"runner", 0.25f}, {"Boss", 1}}};
    EXPECT_EQ(loot.GetDropChance(MainWaveRunner), 0.25f);
    EXPECT_EQ(loot.GetDropChance({EnemyType::Runner, 0, true}), 0);
    EXPECT_EQ(loot.GetDropChance({EnemyType::Boss, 1, true}), 0);
    EXPECT_EQ(loot.GetDropChance({EnemyType::Tank, 1, true}), 0);
    // Flipping turns the first flag off and the others on, so each one alone is enough to prevent
    // a drop.
    for (const auto flag :
         {&Context::IsFiniteMainWaveSpawn, &Context::IsGoldTarget, &Context::IsBoss, &Context::IsBossSummon,
          &Context::IsFinalWaveReinforcement, &Context::IsTrainingTarget, &Context::IsInfiniteSpawn})
    {
        Context context = MainWaveRunner;
        context.*flag = !(context.*flag);
        EXPECT_EQ(loot.GetDropChance(context), 0);
    }
    EXPECT_EQ(loot.GetDropChance(EnemyType::Runner, false, false), 0.25f);
    EXPECT_EQ(loot.GetDropChance(EnemyType::Runner, false, true), 0);
}

TEST(LootRoll, OneSampleDecidesTheDropAndTheOtherTheItem)
{
    const EquipmentList shop = PrototypeDatabase::CreateShopEquipment();
    // The weights add up to 100, so a pool sample of 0.25 is the border between quiver and dagger.
    // The hand_axe has no weight, and the frost_bow is not sold in the shop.
    const Loot loot{
        .enemyDrops = {{"Runner", 0.25f}},
        .equipmentWeights = {{"quiver", 25}, {"dagger", 25}, {"frost_bow", 25}, {"hand_axe", 0}, {"iron_sword", 25}},
    };
    const struct
    {
        const char* situation;
        double chanceRoll;
        double poolRoll;
        // The expected result is looked up in the same shop list, so the roll must return the
        // shop's own definition.
        const char* item;
    } cases[] = {
        {"just inside both", 0.2499, 0.2499, "quiver"},
        {"on the border of a weight", 0, 0.25, "dagger"},
        {"on the border of the chance", 0.25, 0, ""},
        {"not in the shop", 0, 0.6, ""},
        {"behind an empty weight", 0, 0.8, ""},
        {"no sample", -0.1, 0, ""},
        {"no pool sample", 0, -0.1, ""},
    };
    // Both comparisons are strict: 0.2499 passes a chance of 0.25 but 0.25 does not. A pool sample
    // of 0.6 hits the unsold frost_bow and is not drawn again. 0.8 would belong to iron_sword, but
    // the zero weight before it ends the search.
    for (const auto& [situation, chanceRoll, poolRoll, item] : cases)
        EXPECT_EQ(loot.TryRoll(MainWaveRunner, chanceRoll, poolRoll, shop),
                  PrototypeDatabase::FindEquipment(shop, item))
            << situation;
}

} // namespace
} // namespace Keepstone
