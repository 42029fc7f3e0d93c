/*
 * Checks how the numbers of a balance configuration become wave definitions, enemy definitions,
 * spawn schedules and hero values. The tests build small records in code, run one conversion and
 * compare the result with exact numbers, so no file is read. Bad values in a record are expected
 * to be corrected or dropped on the way, not reported; only the last test asks for a validation
 * error.
 */
#include "Core/Balance/VelmoorSentrelBalanceConfig.h"

#include <gmock/gmock.h>

#include <limits>

namespace Keepstone
{
namespace
{

using enum EnemyType;
using testing::ElementsAre;
using testing::FieldsAre;

TEST(HealthCurve, IsGeometricBetweenAnchorsAndFlatOutside)
{
    const EnemyBalanceEntry entry{.healthAnchors = {{1, 40}, {21, 2000}, {25, 32000}}};
    // Wave 11 is halfway between anchors 1 and 21, so its health is 40 times the square root of
    // 50, rounded to 283. Wave 22 is a quarter of the way through a sixteenfold rise, which
    // doubles 2000 to 4000. The 999 and 2 passed below must have no effect while anchors exist.
    const std::pair<int, float> cases[] = {{0, 40}, {1, 40}, {11, 283}, {21, 2000}, {22, 4000}, {30, 32000}};
    for (const auto& [wave, health] : cases)
        EXPECT_EQ(entry.GetHealthForWave(wave, 999, 2), health) << wave;
}

TEST(HealthCurve, CompoundsWithoutAnchorsAndStaysAWholeFiniteNumber)
{
    const EnemyBalanceEntry entry;
    // Wave 5 is four steps after wave 1: 40 times 1.075 to the fourth power is 53.4, rounded to
    // 53.
    EXPECT_EQ(entry.GetHealthForWave(5, 40, 1.075f), 53);
    // A scale below one must not shrink health, which would otherwise fall to 26.
    EXPECT_EQ(entry.GetHealthForWave(5, 40, 0.9f), 40);
    // Halves go to the even neighbour: 52.5 becomes 52, while 53.5 becomes 54.
    EXPECT_EQ(entry.GetHealthForWave(1, 52.5f, 1), 52);
    EXPECT_EQ(entry.GetHealthForWave(1, 53.5f, 1), 54);
    EXPECT_EQ(entry.GetHealthForWave(1, 0.2f, 1), 1);
    EXPECT_EQ(entry.GetHealthForWave(1, 3e9f, 1), 3e9f);
    // The 24 steps overflow a float, so the result is held at the largest finite value.
    EXPECT_EQ(entry.GetHealthForWave(25, 40, 1e6f), std::numeric_limits<float>::max());
}

TEST(BalanceConversion, SpawnIntervalsHaveAFloorThatSparesBosses)
{
    const VelmoorSentrelBalanceConfig config{
        .standardIntermission = 6,
        .minimumRegularSpawnInterval = 0.3f,
        .waves = {{3, {{"grunt", 4, 0.02f, -2}, {"Dragon", 1, 1}, {"Tank", 0, 1}, {"Boss", 1, 0.1f, 2}}},
                  {25, {{"Elite", 1, 0.01f}}}},
    };
    // The unknown Dragon and the Tank group with count 0 vanish, and the negative delay becomes 0.
    // The grunts are raised to the configured 0.3, the boss keeps its 0.1, and the group of wave
    // 25 is raised only to 0.05.
    EXPECT_THAT(config.CreateWaveDefinitions(),
                ElementsAre(FieldsAre("第 3 波", ElementsAre(FieldsAre(Grunt, 4, 0.3f, 0), FieldsAre(Boss, 1, 0.1f, 2)),
                                      6, false),
                            FieldsAre("最终波", ElementsAre(FieldsAre(Elite, 1, 0.05f, 0)), 6, true)));
}

TEST(BalanceConversion, TheTrialReplacesTheFirstTenWavesAndTheirGrunts)
{
    VelmoorSentrelBalanceConfig config{
        .waveHealthScale = 1,
        .enemies = {{"Grunt", 40, 1, 2}},
        .waves = {{10, {{"Grunt", 5, 1}}}, {11, {{"Grunt", 5, 1}}}},
    };
    // All ten trial waves are alike, so the test does not depend on which of them takes the place
    // of wave 10.
    config.earlyGrowthTrial = {.enabled = true,
                               .waves = std::vector<WaveBalanceEntry>(10, {10, {{"Runner", 9, 1}}}),
                               .enemyOverrides = {{"Grunt", 25, 7}}};

    const auto waves = config.CreateWaveDefinitions();
    EXPECT_EQ(waves[0].TotalSpawnCount(), 9);
    EXPECT_EQ(waves[1].TotalSpawnCount(), 5);

    // The config is captured by reference, so the anchors added further down reach the next call.
    const auto healthAndGold = [&config](int wave, bool allowTrial) {
        const EnemyDefinitionPtr enemy = config.CreateEnemyDefinition(Grunt, wave, allowTrial);
        return std::pair(enemy->maxHealth, enemy->goldReward);
    };
    EXPECT_THAT(healthAndGold(10, true), FieldsAre(25, 7));
    EXPECT_THAT(healthAndGold(10, false), FieldsAre(40, 2));
    EXPECT_THAT(healthAndGold(11, true), FieldsAre(40, 2));
    // Anchors outrank the trial's health of 25, but its gold reward of 7 still applies.
    config.enemies[0].healthAnchors = {{1, 60}, {25, 60}};
    EXPECT_THAT(healthAndGold(10, true), FieldsAre(60, 7));
}

TEST(BalanceConversion, EnemyValuesAreBroughtIntoRange)
{
    const VelmoorSentrelBalanceConfig config{
        .enemies = {{.type = "Tank",
                     .moveSpeed = 0.001f,
                     .goldReward = -1,
                     .pressure = -3,
                     .loopHealthMultiplier = 0.5f,
                     .slowEffectMultiplier = 2}},
    };
    const EnemyDefinitionPtr tank = config.CreateEnemyDefinition(Tank, 1);
    EXPECT_EQ(tank->enemyName, "哥布林盾卫");
    EXPECT_EQ(tank->moveSpeed, 0.01f);
    EXPECT_EQ(tank->goldReward, 0);
    EXPECT_EQ(tank->countValue, 0);
    EXPECT_EQ(tank->loopHealthMultiplier, 1);
    EXPECT_EQ(tank->slowEffectMultiplier, 1);
    EXPECT_EQ(config.GetEnemyPressure(Tank), 0);

    // Elite has no entry in this config, so its pressure and health come from fallbacks.
    EXPECT_EQ(config.GetEnemyPressure(Elite), 1);
    EXPECT_EQ(config.CreateEnemyDefinition(Elite, 20)->maxHealth, 500);
}

TEST(Reinforcements, OfTheFinalWaveAreInterleavedEvenly)
{
    const FinalWaveBalanceEntry wave{.segments = {{10, 2, 2, 1, 0, 1}, {20, 0.5f, 0, 0, 2, 0}}};
    EXPECT_EQ(wave.ReinforcementCount(), 6);
    // The first segment starts at 10 with a gap of 2 and takes one of each kind before its second
    // Grunt. The second keeps its own start and gap.
    EXPECT_THAT(wave.CreateSchedule(), ElementsAre(FieldsAre(Grunt, 10), FieldsAre(Runner, 12), FieldsAre(Elite, 14),
                                                   FieldsAre(Grunt, 16), FieldsAre(Tank, 20), FieldsAre(Tank, 20.5f)));
}

TEST(Reinforcements, OfTheMiniBossFollowOneAnother)
{
    const MiniBossStageBalanceEntry stage{.reinforcements = {{"Grunt", 2, 1.5f}, {"runner", 1, 2, 4}}};
    // After the Grunts at 3 and 4.5 another gap of 1.5 leads to 6, and the runner's own delay of 4
    // is added to that. The start at 3 is a default.
    EXPECT_THAT(stage.CreateSchedule(),
                ElementsAre(FieldsAre(Grunt, 3), FieldsAre(Grunt, 4.5f), FieldsAre(Runner, 10)));
}

TEST(GoldStage, PaysItsWholeBonusAtTheTargetDamage)
{
    GoldStageBalanceEntry stage{.damageRatio = 0.5f, .bonusCap = 150};
    EXPECT_EQ(stage.DamageRatio(), 0.5f);
    stage.targetDamageForMaxBonus = 3000;
    // A target damage replaces the configured ratio: 150 gold over 3000 damage is 0.05.
    EXPECT_EQ(stage.DamageRatio(), 0.05f);
}

TEST(HeroGrowth, AttackAndSpeedGrowUpToTheTopLevel)
{
    const HeroGrowthBalance& growth = HeroGrowthBalance::Default;
    EXPECT_EQ(growth.CalculateAttack(12, 15, 0, 10), 27);
    // The first two arguments grow at different rates: by level 5 of 10 the 1 is multiplied by
    // 5.5875 and the 100 by 2.2174.
    EXPECT_NEAR(growth.CalculateAttack(1, 100, 5, 10), 5.5875f + 221.74f, 0.01f);
    EXPECT_EQ(growth.CalculateAttack(12, 15, 12, 10), 666);
    // A top level of 1 leaves no step to grow over.
    EXPECT_EQ(growth.GetBaseAttackMultiplier(5, 1), 1);
    EXPECT_FLOAT_EQ(growth.CalculateAttackInterval(1, 10, 1), 0.5f / 1.27f);
    // A bonus of -2 would make the speed negative, so the interval stops at 100.
    EXPECT_FLOAT_EQ(growth.CalculateAttackInterval(1, 0, -2), 100);
}

TEST(HeroGrowth, UpgradePricesAreRoundedUpAndMustFitTheLedger)
{
    std::vector<int> prices;
    for (int level = 0; level <= 10; ++level)
        prices.push_back(HeroGrowthBalance::Default.GetUpgradeCost(level, 10));
    // There is no price at level 0, nor at level 10, where nothing is left to buy.
    EXPECT_THAT(prices, ElementsAre(-1, 40, 60, 85, 125, 180, 260, 375, 540, 785, -1));

    using testing::HasSubstr;
    EXPECT_THAT(HeroGrowthBalance{.baseAttackAtMaxLevel = 0.5f}.Validate().error, HasSubstr("attack multipliers"));
    EXPECT_THAT(HeroGrowthBalance{.upgradeCostRounding = 0}.Validate().error, HasSubstr("cost, ratio, or rounding"));
    // Growing tenfold from 1,000,000, the fifth price is already 10 billion, more than a 32-bit
    // int holds.
    EXPECT_THAT((HeroGrowthBalance{.upgradeFirstCost = 1e6f, .upgradeCostRatio = 10}.Validate().error),
                HasSubstr("ledger"));
}

} // namespace
} // namespace Keepstone
