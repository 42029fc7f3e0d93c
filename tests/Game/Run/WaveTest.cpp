/*
 * Checks how a wave is planned, previewed and spawned, and how gold stages, mini-bosses and
 * summons fit into it. The planner, the queue, the preview text and the gold reward are tested as
 * plain values without a battle. The other tests first rewrite the balance, the groups or a
 * warlord's limits, then step the clock or call the run directly and compare phases, enemies and
 * log lines.
 */
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Run/RunFixture.h"
#include "Game/Run/Waves/WavePreview.h"

#include <set>

namespace Keepstone
{
namespace
{

using enum EnemyType;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::FloatNear;
using testing::UnorderedElementsAre;

using WaveTest = RunFixture;

// Weighs a tank as 5 and any other type as 1, then asks for routes as if each spawn were a grunt,
// so a boss's fixed route stays out of the results.
std::vector<int> PlannedRoutes(int seed, const std::vector<WaveSpawnEntry>& entries, int routeCount, int spawns)
{
    RoutePlanner planner;
    planner.Seed(seed);
    planner.Plan(entries, routeCount, [](EnemyType type) { return type == Tank ? 5 : 1; });
    std::vector<int> routes;
    std::generate_n(std::back_inserter(routes), spawns, [&] { return planner.NextRoute(Grunt, routeCount); });
    return routes;
}

TEST(RoutePlannerTest, FullBlocksAreShuffledAndTheRestGoesToTheLightestRoutes)
{
    std::set<int> firstRoutes;
    for (int seed = 0; seed < 20; ++seed)
    {
        // The boss takes no part, leaving 8 spawns for 3 routes: two full blocks of three and a
        // rest of two.
        const std::vector<int> routes = PlannedRoutes(seed, {{Tank, 1}, {Boss, 1}, {Grunt, 7}}, 3, 8);
        EXPECT_THAT(std::span(routes).subspan(0, 3), UnorderedElementsAre(0, 1, 2));
        EXPECT_THAT(std::span(routes).subspan(3, 3), UnorderedElementsAre(0, 1, 2));

        // The first route is the tank's. With the tank on route 1, the weights after two blocks
        // are 2, 6 and 2, so the last two spawns take routes 0 and 2, the lower number first.
        std::vector withoutTheTank{0, 1, 2};
        std::erase(withoutTheTank, routes.front());
        EXPECT_THAT(std::span(routes).subspan(6), ElementsAreArray(withoutTheTank));
        firstRoutes.insert(routes.front());
    }
    EXPECT_EQ(firstRoutes.size(), 3u);
}

TEST(RoutePlannerTest, BossesTakeTheMiddleAndASingleRouteTakesAll)
{
    // The middle is the route count halved in integers: 3 / 2 and 2 / 2 are both 1.
    EXPECT_EQ(RoutePlanner().NextRoute(Boss, 3), 1);
    EXPECT_EQ(RoutePlanner().NextRoute(Boss, 2), 1);
    EXPECT_THAT(PlannedRoutes(1, {{Grunt, 2}}, 1, 3), ElementsAre(0, 0, 0));
}

TEST(WaveQueueTest, GroupsGoFastestFirstUnlessTheWaveBuildsUpToABoss)
{
    // The empty Shaman group is dropped, and Elite stays ahead of Grunt as listed. A boss among
    // the groups, or the final flag, leaves them in their given order.
    const struct
    {
        const char* name;
        std::vector<WaveSpawnEntry> entries;
        bool finalWave;
        std::vector<EnemyType> order;
    } cases[] = {
        {"sorted, ties kept", {{Tank}, {Elite}, {Runner}, {Grunt}, {Shaman, 0}}, false, {Runner, Elite, Grunt, Tank}},
        {"with a boss", {{Tank}, {Boss}, {Runner}}, false, {Tank, Boss, Runner}},
        {"final wave", {{Tank}, {Runner}}, true, {Tank, Runner}},
    };
    for (const auto& test : cases)
    {
        RunContent content;
        content.waveDefinitions = {{"", test.entries, 5.0f, test.finalWave}};
        const WaveQueue queue(content, 1);
        std::vector<EnemyType> order;
        std::ranges::transform(queue.Entries(), std::back_inserter(order), &WaveSpawnEntry::enemyType);
        EXPECT_EQ(order, test.order) << test.name;
    }
}

TEST(WavePreviewTest, DescribesTheWaveToCome)
{
    const std::vector<WaveDefinition> waves{
        {"", {{Grunt, 3}, {Tank, 1}, {Grunt, 2}}},
        {"", {{Runner, 4}, {Shaman, 2}}},
        {"", {{Boss, 1}}, 0.0f, true},
    };
    EXPECT_EQ(DescribeNextWave({}, 0), "等待哨守");
    // The index starts at zero, while the wave number shown is one higher. The two Grunt groups
    // are added up: 3 + 2 = 5.
    EXPECT_EQ(DescribeNextWave(waves, 0), "下波 1 · 6 敌人\n步兵 5  狼骑 0\n盾卫 1  法师 0");
    EXPECT_EQ(DescribeNextWave(waves, 1), "下波 2 · 6 敌人\n步0 狼4 盾0 法0\n战鼓0 萨满2 督军0");
    EXPECT_EQ(DescribeNextWave(waves, 3), "最终波\n首领与持续增援");
}

TEST_F(WaveTest, SpawnsKeepTheirDelaysAndTheCountdownStartsAtTheLastOne)
{
    GameManager& run = StartOpenField();
    std::vector<float> times;
    const Subscription spawns =
        run.EnemySpawned.Subscribe([&, start = run.Elapsed()](EnemyUnit&) { times.push_back(run.Elapsed() - start); });
    TheWorld().content.waveDefinitions[0].intermission = 7.0f;
    PlayWave(1, {{Grunt, 2, 0.0f}, {Boss, 2, 1.0f, 3.0f}});

    ASSERT_TRUE(StepUntil([&] { return run.WaveSpawnComplete(); }, 10, 0.002f));
    const auto near = [](float time) { return FloatNear(time, 0.02f); };
    // A delay of 0 still leaves 0.05 between spawns. The first boss waits for the second such gap
    // and its own 3 seconds, 0.05 + 0.05 + 3 = 3.1; the second follows 1 second later without a
    // new warning.
    EXPECT_THAT(times, ElementsAre(near(0.0f), near(0.05f), near(3.1f), near(4.1f)));
    EXPECT_THAT(log.Matching("[Boss]"), ElementsAre("[Boss] 首领将在 3 秒后进入战场。"));
    EXPECT_EQ(run.CurrentWaveSpawned(), 4);
    EXPECT_EQ(run.WaveCountdown(), 7.0f);
    EXPECT_EQ(run.Enemies().back()->stableSpawnId, 4);
}

TEST_F(WaveTest, AnEmptyWaveCompletesAtOnceAndSellingTheLastHeroHaltsTheSpawner)
{
    GameManager& run = StartOpenField();
    PlayWave(1, {});
    Step();
    EXPECT_TRUE(run.WaveSpawnComplete());

    PlayWave(2, {{Grunt, 5, 0.1f}});
    Step();
    run.SetSelectedHero(run.Heroes().front().Get());
    run.SellSelectedHero();
    // Two seconds would be enough for the four grunts still queued at 0.1 second apart.
    StepSeconds(2);
    EXPECT_EQ(run.Enemies().size(), 1u);
}

TEST(GoldRewardTest, IsTheBasePlusTheCappedBonus)
{
    constexpr int Huge = std::numeric_limits<int>::max();
    const GoldStageBalanceEntry stage{.baseReward = 50, .bonusCap = 300, .targetDamageForMaxBonus = 10000.0f};
    // The bonus is 300 * 2000 / 10000 = 60 on top of the base of 50. Twice the target damage earns
    // no more than the cap: 50 + 300 = 350.
    EXPECT_EQ(GoldStage::Reward(stage, 2000.0f), 110);
    EXPECT_EQ(GoldStage::Reward(stage, 20000.0f), 350);
    EXPECT_EQ(GoldStage::Reward({.baseReward = 50, .bonusCap = 9}, std::numeric_limits<float>::infinity()), 50);
    EXPECT_EQ(GoldStage::Reward({.baseReward = Huge, .damageRatio = 1.0f, .bonusCap = Huge}, 1e30f), Huge);
}

TEST_F(WaveTest, AGoldStagePaysForDamageToEachHerosOwnCoin)
{
    GameManager& run = StartOpenField();
    Balance().goldStages = {{5, 1.0f, 2.0f, 1.0f, 50, 0.0f, 300, 10000.0f}};
    PlayWave(5, {{Grunt, 1}});
    Step();
    EXPECT_EQ(run.Phase(), RunPhase::GoldPreparation);
    EXPECT_TRUE(run.IsGoldStageCheckpoint());
    const int pressure = run.GetMonsterPressure();

    ASSERT_TRUE(StepUntil([&] { return run.Phase() == RunPhase::GoldScoring; }, 1.1f));
    // The wave's grunt is still there, joined by one coin for each path. The coins add nothing to
    // the pressure.
    ASSERT_EQ(run.Enemies().size(), 1 + run.BattlePaths().size());
    EXPECT_EQ(run.GetMonsterPressure(), pressure);

    HeroUnit& hero = *run.Heroes().front();
    EnemyUnit& ownCoin = *run.Enemies().back();
    EnemyUnit& otherCoin = *run.Enemies()[1];
    EXPECT_TRUE(run.CanHeroTarget(&hero, &otherCoin)) << "the first of equally near coins";
    // The hero stands at 100, 100, so this makes the last coin the nearest, and the hero's claim
    // passes to it from the first coin.
    ownCoin.Object().SetPosition({50, 50, 0});
    EXPECT_FALSE(run.CanHeroTarget(&hero, &otherCoin));

    // Captured before the sale, since the shot must keep its claim to the coin after the hero is
    // gone.
    const CombatDamageSource shot = CombatDamageSource::Capture(&hero, CombatDamageKind::Basic);
    run.SetSelectedHero(&hero);
    run.SellSelectedHero();
    Step();
    EXPECT_EQ(otherCoin.TakeDamage(500.0f, shot), 0.0f);
    EXPECT_EQ(ownCoin.TakeDamage(2000.0f, shot), 2000.0f) << "a shot outlives its hero";
    // A hit on the grunt counts as team damage; the 2000 dealt to the coin do not.
    run.Enemies().front()->TakeDamage(1.0f, shot);
    EXPECT_EQ(run.TeamEffectiveDamage(), 1.0f);

    const int gold = run.Gold();
    ASSERT_TRUE(StepUntil([&] { return run.Phase() == RunPhase::Combat; }, 3.2f));
    EXPECT_EQ(run.Gold(), gold + 110);
    EXPECT_THAT(EnemyTypes(), ElementsAre(Grunt));
    EXPECT_EQ(run.WaveCountdown(), 0.0f);
    EXPECT_THAT(log.Matching("[GoldStage]"),
                ElementsAre("[GoldStage] Wave 5 complete. Preparation 1s.", "[GoldStage] Scoring started for 2s.",
                            "[GoldStage] Damage 2000, reward 110, settlement 1s.",
                            "[GoldStage] Settlement complete; next wave is ready."));
}

class MiniBossTest : public RunFixture
{
public:
    // The stage must be in the balance before wave 15 begins. The wait allows 0.1 second beyond
    // the preparation, and uses EXPECT_TRUE because a fatal assertion cannot be used in a
    // constructor.
    MiniBossTest()
    {
        MiniBossStageBalanceEntry stage;
        stage.preparation = 1.0f;
        stage.battleDuration = 5.0f;
        stage.reinforcements = {{"Grunt", 2, 0.5f, 0.0f}};
        Balance().miniBossStage = stage;
        PlayWave(15, {});
        EXPECT_TRUE(StepUntil([this] { return run.ActiveMiniBoss() != nullptr; }, 1.1f));
    }

    [[nodiscard]] bool FinishStage()
    {
        return StepUntil([this] { return !run.IsMiniBossStageActive(); }, 5.1f);
    }

    GameManager& run = StartOpenField();
};

TEST_F(MiniBossTest, KillingItPaysButTheStageRunsItsTime)
{
    const int gold = run.Gold();
    Kill(*run.ActiveMiniBoss());
    EXPECT_EQ(run.Gold(), gold + 200);
    EXPECT_EQ(run.LatestGrowthFeedback(), "铁棘巨兽已击败\n获得 200 金币");
    EXPECT_EQ(run.ActiveMiniBoss(), nullptr);
    EXPECT_FALSE(run.GameOver() || run.BossSpawned());

    ASSERT_TRUE(FinishStage());
    EXPECT_THAT(EnemyTypes(), ElementsAre(Grunt, Grunt));
    EXPECT_EQ(run.Enemies().back()->routeIndex, 1);
    EXPECT_EQ(run.LatestGrowthFeedback(), "首领阶段倒计时结束\n进入第 16 波");
    EXPECT_EQ(run.CurrentWaveNumber(), 16);
}

TEST_F(MiniBossTest, ASurvivorWeighsMoreAndStillCountsWhenKilledLater)
{
    EnemyUnit& boss = *run.ActiveMiniBoss();
    ASSERT_TRUE(FinishStage());
    // A survivor weighs 25 instead of 1, which is the +24 that the feedback names.
    EXPECT_EQ(boss.GetPressureValue(), 25);
    EXPECT_EQ(run.LatestGrowthFeedback(), "铁棘巨兽未击败，压力 +24\n进入第 16 波");

    Kill(boss);
    EXPECT_EQ(log.Count("[MiniBoss] Defeated during wave 16; award 200 gold."), 1u);
}

TEST_F(MiniBossTest, ItsPenaltyCanLoseTheRunBeforeTheNextWave)
{
    // The surviving boss's weight of 25 is enough to reach this limit, so the defeat comes while
    // the wave number is still 15.
    SetPressureLimit(25);
    ASSERT_TRUE(FinishStage());
    EXPECT_EQ(run.Phase(), RunPhase::Defeat);
    EXPECT_EQ(run.CurrentWaveNumber(), 15);
}

class SupportSummonTest : public RunFixture
{
public:
    // Changes the limits on this warlord's own definition, so two warlords can differ within one
    // test.
    static EnemyUnit& SpawnWarlord(int perCast, int aliveLimit)
    {
        EnemyUnit& warlord = SpawnEnemy(Warlord, 2);
        warlord.def->summonCount = perCast;
        warlord.def->summonAliveLimit = aliveLimit;
        return warlord;
    }

    GameManager& run = StartOpenField();
};

TEST_F(SupportSummonTest, StayWithinTheWarlordsLimitAndTheMaps)
{
    PretendWave(12);
    EnemyUnit& small = SpawnWarlord(2, 3);
    EnemyUnit& large = SpawnWarlord(12, 12);
    // The warlords came in wave 12. Moving on to 20 shows that their summons take their health
    // from the warlord's wave and not from the current one.
    PretendWave(20);
    // The small warlord may have 3 alive: 2, then the 1 left. The large one may have 12, but the
    // map also holds no more than 12 summons, so 12 - 3 = 9 remain.
    EXPECT_EQ(run.SpawnSupportSummons(small), 2);
    EXPECT_EQ(run.SpawnSupportSummons(small), 1);
    EXPECT_EQ(run.SpawnSupportSummons(large), 9);
    EXPECT_EQ(run.SpawnSupportSummons(large), 0);

    const EnemyUnit& summon = *run.Enemies().back();
    EXPECT_EQ(summon.maxHp, Balance().CreateEnemyDefinition(Grunt, 12)->maxHealth);
    EXPECT_EQ(summon.goldReward, 0);
    EXPECT_EQ(summon.routeIndex, 2);
}

TEST_F(SupportSummonTest, ACastCannotNestAndStopsWhenItsWarlordDies)
{
    EnemyUnit& warlord = SpawnWarlord(4, 4);
    const Subscription spawns = run.EnemySpawned.Subscribe([&](EnemyUnit&) {
        // The nested cast is tried while the warlord still lives, so it is the running cast that
        // rules it out. The kill then ends that cast after 1 of 4 summons.
        EXPECT_EQ(run.SpawnSupportSummons(warlord), 0);
        Kill(warlord);
    });
    EXPECT_EQ(run.SpawnSupportSummons(warlord), 1);
}

TEST_F(WaveTest, EnemiesWithoutArtAreSpawnedAndItIsToldOnceNotAtEverySpawn)
{
    // The files go before the battle starts, so art loaded at the start cannot hide the gap when
    // the enemies spawn.
    files.Remove("Art/EnemyAnimationLibrary.json");
    files.Remove("Art/enemy_grunt.picture");
    files.Remove("Art/hp_bg.picture");
    StartOpenField();
    log.ExpectError("[EnemyArt] Missing sprite for");
    for (int spawn = 0; spawn < 3; ++spawn)
        EXPECT_EQ(SpawnEnemy(Grunt).Object().Get<SpriteRenderer>()->sprite, nullptr);
    EXPECT_EQ(Battle().Enemies().size(), 3u);
    EXPECT_EQ(log.Count("[EnemyArt] Missing sprite for"), 1u);
    EXPECT_EQ(log.Count("[KPX] Missing art: enemy_grunt"), 1u);
    EXPECT_EQ(log.Count("[KPX] Missing art: hp_bg"), 1u);
}

} // namespace
} // namespace Keepstone
