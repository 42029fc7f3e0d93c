/*
 * Checks what a death yields in a running battle: gold and its announcement, the lucky coin audit,
 * artifact experience, the streak toast, loot and the telemetry log. Tests kill enemies through
 * the battle's helpers, then compare the recorded events, the run's totals and the log lines.
 * Where chance decides, a second random stream with the run's seed is drawn in step with the run
 * to predict the outcome.
 */
#include "Engine/Base/Format.h"
#include "Game/Run/RunFixture.h"

namespace Keepstone
{
namespace
{

using enum EnemyType;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

// The members are initialized before the constructor body, so the battle and the hero exist when
// the seed is set. That must come before the first spawn, after which the run refuses a new seed.
class KillTest : public RunFixture
{
public:
    static constexpr int Seed = 77;

    KillTest()
    {
        run.SetRunSeed(Seed);
        run.SetLootEnabledForTest(false);
        PretendWave(12);
        run.EquipmentEconomyResolved.Listen([this](const auto& observation) { audit.push_back(observation); });
    }

    GameManager& run = StartOpenField();
    HeroUnit& hero = DeployHero(HeroType::Vera, FarAway);
    std::vector<EquipmentEconomyObservation> audit;
};

TEST_F(KillTest, ADeathIsPaidOnceAndAnnouncedAfterItsGold)
{
    EnemyUnit& enemy = SpawnEnemy(Tank);
    const int expected = run.Gold() + enemy.goldReward;
    // The handler runs inside Kill and sees the run at the moment of the announcement: the gold is
    // already paid and the enemy is off the list.
    const Subscription kills = run.EnemyKilled.Subscribe([&](EnemyUnit& dead) {
        EXPECT_EQ(run.Gold(), expected);
        EXPECT_FALSE(run.IsEnemyListed(&dead));
    });
    Kill(enemy, &hero);
    run.OnEnemyKilled(enemy);
    EXPECT_EQ(run.Gold(), expected);
    EXPECT_EQ(audit.size(), 1u);
}

TEST_F(KillTest, TheAuditNamesWhyADeathRolledNoCoins)
{
    const auto basicHit = [this] { return CombatDamageSource::Capture(&hero, CombatDamageKind::Basic); };
    // The order matters. The first case uses up spawn id 1, which the second then claims again,
    // and the last case sells the hero whom the others need as the source of their damage.
    const std::pair<std::string_view, std::function<void(EnemyUnit&)>> cases[] = {
        {"no_lucky_coin", [&](EnemyUnit& enemy) { Kill(enemy, &hero); }},
        {"unknown_or_duplicate_death",
         [&](EnemyUnit& enemy) {
             enemy.stableSpawnId = 1;
             Kill(enemy, &hero);
         }},
        {"excluded_spawn_provenance",
         [&](EnemyUnit& enemy) {
             enemy.isSupportSummon = true;
             Kill(enemy, &hero);
         }},
        {"invalid_death_context", [&](EnemyUnit& enemy) { run.OnEnemyKilled(enemy, basicHit()); }},
        {"system_or_unknown_damage",
         [&](EnemyUnit& enemy) { enemy.TakeDamage(1e9f, basicHit().WithKind(CombatDamageKind::System)); }},
        {"unknown_or_inactive_owner",
         [&](EnemyUnit& enemy) {
             // Captured while the hero is still there; after the sale and a frame, the damage
             // names an owner who is no longer active.
             const CombatDamageSource burn = basicHit();
             run.SetSelectedHero(&hero);
             run.SellSelectedHero();
             Step();
             enemy.TakeDamage(1e9f, burn);
         }},
    };
    for (const auto& [reason, kill] : cases)
    {
        kill(SpawnEnemy(Grunt));
        EXPECT_EQ(audit.back().Reason, reason);
    }
    EXPECT_EQ(audit.size(), std::size(cases));
    EXPECT_EQ(run.LuckyCoinEligibleDeaths(), 1);
}

TEST_F(KillTest, EveryCoinTakesOneDrawOfTheSeededStreamAndAKillPaysOneGoldAtMost)
{
    Wear(hero, "lucky_coin");
    Wear(hero, "lucky_coin");
    // Mirrors the run's own coin stream, so it must take the same draws in the same order: two per
    // kill, one for each coin worn.
    Random stream(Seed ^ 0x4C55434B);
    int won = 0;
    for (int kill = 0; kill < 60; ++kill)
    {
        Kill(SpawnEnemy(Grunt), &hero);
        const double first = stream.NextDouble();
        const double second = stream.NextDouble();
        ASSERT_THAT(audit.back().Rolls.value().Samples, ElementsAre(first, second));
        // The smaller draw decides. Draws of 0.05 and 0.07 both win, yet pay 1 gold rather than 2;
        // 0.05 and 0.6 also pay 1.
        EXPECT_EQ(audit.back().ExtraGold(), std::min(first, second) < 0.1 ? 1 : 0);
        won += audit.back().ExtraGold();
    }
    EXPECT_GT(won, 0);
    EXPECT_EQ(run.LuckyCoinGoldEarned(), won);
    EXPECT_EQ(run.LuckyCoinRollCount(), 120);

    const std::vector<double>& samples = audit.front().Rolls->Samples;
    // With this seed both coins fail on the first kill. The combined chance is 1 - 0.9 * 0.9,
    // printed with the rounding error of a double.
    EXPECT_EQ(log.Matching("[EquipmentEconomy]").front(),
              "[EquipmentEconomy] category=lucky_coin_gold; seed=77; spawn=1; wave=12; hero=1; kind=Basic; p=0.1; "
              "combined=0.18999999999999995; ids=00000000000000000001,00000000000000000002; samples=" +
                  Format::Shortest(samples[0]) + "," + Format::Shortest(samples[1]) +
                  "; successes=0,0; winner=none; extra=0; total=0; reason=all_rolls_failed");
}

TEST_F(KillTest, ArtifactsGainTheKillsExperienceInTheOrderOfTheirIds)
{
    const EquippedItemPtr older = Wear(hero, "flame_sword", 36);
    Wear(hero, "iron_sword");
    const EquippedItemPtr newer = Wear(hero, "frost_bow", 38);
    // Puts the worn items out of id order, so gains that simply followed the list would arrive
    // newer first and fail the check.
    std::ranges::reverse(hero.equipment);
    std::vector<std::pair<EquippedItemPtr, int>> gains;
    const Subscription growth = run.ArtifactExperienceGained.Subscribe(
        [&](HeroUnit&, const EquippedItemPtr& item, int gain, int) { gains.emplace_back(item, gain); });

    // Three kills that must give no experience: a boss summon, a dummy, and an elite whose death
    // is credited to no hero.
    EnemyUnit& summon = SpawnEnemy(Elite);
    summon.isBossSummon = true;
    Kill(summon, &hero);
    Kill(SpawnDummy({0, 0}), &hero);
    Kill(SpawnEnemy(Elite));
    EXPECT_TRUE(gains.empty());

    const float damage = hero.stats->damage;
    Kill(SpawnEnemy(Warlord), &hero);
    EXPECT_THAT(gains, ElementsAre(Pair(older, 5), Pair(newer, 5)));
    EXPECT_GT(hero.stats->damage, damage);
    EXPECT_EQ(run.LatestGrowthFeedback(), "冰霜弓 · 神器 Lv.2");
}

TEST_F(KillTest, SixQuickKillsEarnAToastOnceInTenSeconds)
{
    const auto killMany = [](int count) {
        for (int kill = 0; kill < count; ++kill)
            Kill(SpawnEnemy(Grunt));
    };
    // The first five kills are 5.1 seconds old when the next five fall, so neither group reaches
    // six. The single kill after them makes 5 + 1 = 6.
    killMany(5);
    StepSeconds(5.1f);
    killMany(5);
    EXPECT_FALSE(run.HasGrowthFeedback());
    killMany(1);
    EXPECT_EQ(run.LatestGrowthFeedback(), "连续收割 6 个敌人");

    // Seven kills would be enough, but they come 6 seconds after the last toast and stay silent.
    // Another 4.1 seconds make 10.1, and the next kill reports 8 because the seven still count.
    StepSeconds(6);
    killMany(7);
    EXPECT_FALSE(run.HasGrowthFeedback());
    StepSeconds(4.1f);
    killMany(1);
    EXPECT_EQ(run.LatestGrowthFeedback(), "连续收割 8 个敌人");
}

TEST_F(KillTest, LootThatIsSwitchedOffNeverDrops)
{
    for (int kill = 0; kill < 200; ++kill)
        Kill(SpawnEnemy(Elite), &hero);
    EXPECT_EQ(run.EquipmentDrops(), 0);
}

using LootTest = RunFixture;

TEST_F(LootTest, OnlyKillsThatCanDropDrawFromTheStream)
{
    GameManager& run = StartOpenField();
    run.SetRunSeed(3);
    run.SetLootEnabledForTest(true);
    PretendWave(12);
    const EquipmentLootConfig config = EquipmentLootConfig::Load().value();

    Random stream(3 ^ 0x5F3759DF);
    EquipmentList expected;
    for (int kill = 0; kill < 200; ++kill)
    {
        // A dummy must draw nothing. If it did, the run's stream would move ahead of this one and
        // the later predictions would miss.
        Kill(SpawnDummy({0, 0}));
        EnemyUnit& elite = SpawnEnemy(Elite);
        // An elite costs two draws even when the first already rules out a drop.
        const double chance = stream.NextDouble();
        const double pool = stream.NextDouble();
        if (auto drop = config.TryRoll(GetEquipmentLootContext(elite), chance, pool, run.ShopEquipment()))
            expected.push_back(drop);
        Kill(elite);
    }

    EquipmentList dropped;
    std::ranges::transform(run.ItemInventory(), std::back_inserter(dropped), &EquippedItem::definition);
    // Two empty lists would be equal too, so the seed must yield at least one drop.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(dropped, expected);
    EXPECT_EQ(run.EquipmentDrops(), std::ssize(expected));
    EXPECT_THAT(log.Matching("[Loot]").front(),
                AllOf(HasSubstr("[Loot] seed=3; wave=12; spawn="),
                      HasSubstr("item=" + expected.front()->equipmentId + "; spent=0.")));
}

class TelemetryTest : public RunFixture
{
public:
    TelemetryTest()
    {
        Balance().earlyGrowthTrial.emplace();
        TheWorld().growthTrialTelemetry.reset();
        SetGold(500);
        // Created after the gold is set, because the summary reports the gold held at this point
        // as initialGold.
        TheWorld().growthTrialTelemetry.emplace(run);
    }

    void SpawnWave(int number, int grunts)
    {
        PlayWave(number, {{Grunt, grunts, 0.05f}});
        ASSERT_TRUE(StepUntil([this] { return run.WaveSpawnComplete(); }, 5));
        HoldWaves();
    }

    GameManager& run = StartOpenField();
};

TEST_F(TelemetryTest, FollowsAWaveUntilItsLastSurvivorHasLapped)
{
    SpawnWave(1, 25);
    EXPECT_THAT(log.Matching("[WaveStart]"), ElementsAre(HasSubstr("planned=25; entryOldPressure=0; gold=500; "
                                                                   "queue=Gruntx25@0.05s; gameSeconds=")));
    while (run.Enemies().size() > 1)
        Kill(*run.Enemies().back());
    EXPECT_EQ(log.Count("[FirstLoopResolved]"), 0u);

    EnemyUnit& survivor = *run.Enemies().front();
    ASSERT_TRUE(StepUntil([&] { return survivor.loopCount == 1; }, 300, 0.1f));
    // Dying after its lap, the survivor counts as survivedFirstLoop and not among the early kills:
    // 24 / 25 = 96.0%.
    Kill(survivor);
    EXPECT_THAT(log.Matching("[FirstLoopResolved]"),
                ElementsAre(HasSubstr("killedBeforeCompletedLoop=24/25; rate=96.0%; survivedFirstLoop=1; pending=0;")));
    // Progress is written at the first kill, at each tenth and at the last: 1, 10, 20 and 25.
    EXPECT_THAT(log.Matching("reason=kill-progress"),
                ElementsAre(HasSubstr("killed=1;"), HasSubstr("killed=10;"), HasSubstr("killed=20;"),
                            HasSubstr("killed=25; alive=0; types(Grunt/Runner/Tank/Elite/Boss/Drummer/Shaman/Warlord) "
                                      "spawned=25/0/0/0/0/0/0/0 killed=25/0/0/0/0/0/0/0; killGold=")));
}

TEST_F(TelemetryTest, GoldTargetsSummonsAndTheBossLeaveTheWaveSampleAlone)
{
    SpawnWave(1, 1);
    EarlyGrowthTrialTelemetry& telemetry = *TheWorld().growthTrialTelemetry;
    const std::pair<EnemyType, bool EnemyUnit::*> outsiders[] = {
        {Grunt, &EnemyUnit::isGoldTarget},
        {Grunt, &EnemyUnit::isBossSummon},
        {Runner, &EnemyUnit::isSupportSummon},
        {Boss, &EnemyUnit::isBoss},
    };
    for (const auto& [type, flag] : outsiders)
    {
        EnemyUnit& enemy = SpawnDummy(FarAway, 10.0f, type);
        enemy.sourceWaveNumber = 1;
        enemy.*flag = true;
        enemy.goldReward = 7;
        telemetry.RecordSpawn(enemy);
        telemetry.RecordKill(enemy);
    }
    EXPECT_EQ(log.Count("reason=kill-progress"), 0u);

    telemetry.Report("checked");
    // The wave still shows its one grunt and no kill gold, while the income is 7 rather than the
    // 28 that the four rewards add up to.
    EXPECT_THAT(log.Matching("reason=checked"),
                ElementsAre(HasSubstr("spawned=1/1; killed=0; alive=1; types(Grunt/Runner/Tank/Elite/Boss/Drummer/"
                                      "Shaman/Warlord) spawned=1/0/0/0/0/0/0/0 killed=0/0/0/0/0/0/0/0; killGold=0;"),
                            HasSubstr("[Summary] reason=checked; initialGold=500; income=7;")));
}

TEST_F(TelemetryTest, LaterWavesCountOnlyAsIncomeAndTheSummaryIsWrittenOnce)
{
    SpawnWave(11, 1);
    run.Enemies().front()->goldReward = 9;
    Kill(*run.Enemies().front());
    run.BuyEquipment(Equipment("iron_sword"));
    run.RestartGame();
    Step();
    EXPECT_EQ(log.Count("[GrowthTrial][Wave]"), 0u);
    // The books must balance: 500 + 9 - 45 = 464. Wave 11 gets no wave line, but its gold is still
    // income.
    EXPECT_THAT(log.Matching("[GrowthTrial][Summary]"),
                ElementsAre(HasSubstr("reason=restart; initialGold=500; income=9; spent=45; debugGold=0; balance=464; "
                                      "expectedBalance=464;")));
}

} // namespace
} // namespace Keepstone
