/*
 * Lets the Autoplayer play whole runs and checks how they end, what the result reports and whether
 * equal options give equal runs. The fixture hands itself to each Autoplayer, which drives the
 * battle through it. StartBattle comes first in each test, and a test that plays several runs
 * restarts the game before each. Settings of the run are changed between that start and the play.
 */
#include "Core/Data/EnumText.h"
#include "Game/Heroes/HeroUnit.h"
#include "Game/Run/RunSystems.h"
#include "Support/BattleTest.h"
#include "autoplay/Autoplayer.h"

#include <gmock/gmock.h>

namespace Keepstone
{
namespace
{

using testing::ContainsRegex;

class AutoplayTest : public BattleTest
{
public:
    // Plays from a restarted game, so that the digests of two replays can be compared. The battle
    // must have been started before.
    AutoplayResult Replay(const AutoplayOptions& options)
    {
        Battle().RestartGame();
        Step(2);
        return Autoplayer(*this, options).PlayToEnd();
    }
};

TEST_F(AutoplayTest, TheExpertWinsThroughEveryStage)
{
    StartBattle();
    const AutoplayResult result = Autoplayer(*this, {.firstHero = HeroType::SwordSaint}).PlayToEnd();
    // The pattern is anchored at the start and fixes the order of the fields. It spells out wave
    // 1, skips the waves between and stops at the beginning of wave 25.
    EXPECT_THAT(result.ToJson(),
                ContainsRegex(R"(^\{"outcome":"victory","wave":25,"seconds":[0-9.]+,"bossSeconds":[0-9.]+,)"
                              R"re("peakPressure":[0-9]+,"miniBoss":"(killed|survived)","artifactStage":[0-3],)re"
                              R"("heroes":[0-9]+,"digest":"\w{16}","waves":\[\{"wave":1,"start":[0-9.]+,)"
                              R"("gold":[0-9]+,"earned":[0-9]+,"pressure":[0-9]+,"peak":[0-9]+\},.*\{"wave":25,)"));
    ASSERT_EQ(result.waves.size(), 25u);
    // The pattern above found wave 1 first, so 25 entries that each rise by one are waves 1 to 25
    // without a gap or a repeat.
    for (size_t index = 1; index < result.waves.size(); ++index)
    {
        EXPECT_EQ(result.waves[index].wave, result.waves[index - 1].wave + 1);
        EXPECT_LE(result.waves[index].peakPressure, result.peakPressure);
    }
    EXPECT_EQ(Battle().Heroes().front()->def->heroType, HeroType::SwordSaint);
    // Exact counts catch a stage that is settled twice as well as one that is skipped.
    EXPECT_EQ(log.Count("[GoldStage] Settlement complete"), 3u);
    EXPECT_EQ(log.Count("[MiniBoss] Countdown complete"), 1u);
    EXPECT_EQ(log.Count("[BossFinal][Summary] outcome=victory"), 1u);
}

TEST_F(AutoplayTest, AnIdlePlayerLosesToPressure)
{
    const GameManager& run = StartBattle();
    const AutoplayResult result = Autoplayer(*this, {.strategy = "idle"}).PlayToEnd();
    EXPECT_EQ(run.DefeatReason(), RunDefeatReason::MonsterPressure);
    // This defeat comes from too many monsters, so the peak must have reached the allowed number.
    EXPECT_GE(result.peakPressure, run.MaxMonsterCount());
    EXPECT_EQ(run.Heroes().size(), 1u);
}

TEST_F(AutoplayTest, TheExpertRaisesAGoodFirstHeroAndReplacesAPoorOne)
{
    StartBattle();
    // The flag says whether the first hero is still the one with the highest level at wave 8.
    for (const auto& [first, keepsIt] : {std::pair(HeroType::SwordSoul, true), std::pair(HeroType::Earthshaker, false)})
    {
        Battle().RestartGame();
        Step(2);
        Autoplayer player(*this, {.firstHero = first, .speed = 4, .framesPerSecond = 30});
        ASSERT_TRUE(player.PlayUntil([](const GameManager& run) { return run.CurrentWaveNumber() == 8; }));

        const HeroList& heroes = Battle().Heroes();
        // Among heroes of equal level the earliest in the list is taken, so a tie goes to the
        // first hero.
        const auto carry = std::ranges::max(heroes, {}, [](const Handle<HeroUnit>& hero) { return hero->level; });
        EXPECT_EQ(heroes.front()->def->heroType, first);
        EXPECT_GE(carry->level, 6) << GetEnumName(first);
        EXPECT_EQ(carry->def->heroType == first, keepsIt) << GetEnumName(first);
    }
}

TEST_F(AutoplayTest, AHardLimitEndsTheBossFight)
{
    GameManager& run = StartBattle();
    // Changed before the play begins, so the limit is in force when the boss fight starts.
    FinalWaveBalanceEntry& finalWave = run.Systems().world.content.balanceConfig->finalWave;
    finalWave.hardTimeLimitEnabled = true;
    finalWave.timeLimitSeconds = 3.0f;
    const AutoplayResult result = Autoplayer(*this, {.firstHero = HeroType::SwordSaint, .speed = 4}).PlayToEnd();
    EXPECT_EQ(run.DefeatReason(), RunDefeatReason::BossTimeLimit);
    EXPECT_NEAR(result.bossSeconds, 3.0f, 0.1f);
}

TEST_F(AutoplayTest, ASeedDecidesTheWholeRunEvenAfterRetries)
{
    StartBattle();
    for (const char* strategy : {"casual", "expert", "random"})
    {
        // The values are the strategy, the seed, the first hero, the speed and the frames per
        // second, in that order.
        const AutoplayOptions options{strategy, 5, HeroType::Vera, 4, 30};
        AutoplayOptions otherSeed = options;
        otherSeed.seed = 6;

        const uint64_t digest = Replay(options).digest;
        EXPECT_NE(Replay(otherSeed).digest, digest) << strategy;
        // Runs after a replay with another seed, so anything left over from that run would change
        // the digest and fail here.
        EXPECT_EQ(Replay(options).digest, digest) << strategy;
    }
}

TEST_F(AutoplayTest, NoSequenceOfCommandsMakesGoldThatTheLedgerMissed)
{
    StartBattle();
    for (int seed = 1; seed <= 8; ++seed)
    {
        Battle().RestartGame();
        Step(2);
        RunWorld& world = Battle().Systems().world;
        world.content.balanceConfig->earlyGrowthTrial.emplace();
        // The gold is set before the telemetry is created, so the ledger begins with a run that
        // already holds the 5000.
        SetGold(5000);
        world.growthTrialTelemetry.emplace(Battle());

        Autoplayer player(*this, {.strategy = "random", .seed = seed});
        // Stops as soon as the gold is negative, before later income could hide it from the
        // assertion below.
        player.PlayUntil([](const GameManager& run) { return run.Gold() < 0 || run.CurrentWaveNumber() == 8; });
        world.ReportTrial("checked");
        ASSERT_GE(Battle().Gold(), 0);
        // The ledger's balance leaves out lucky coin gold: 5300 gold with 120 from coins must be
        // reported as 5180. The semicolon in the expected text keeps a longer number from
        // matching.
        const int recorded = Battle().Gold() - Battle().LuckyCoinGoldEarned();
        EXPECT_THAT(log.Matching("[GrowthTrial][Summary]").back(),
                    testing::HasSubstr(fmt::format("expectedBalance={};", recorded)));
    }
}

} // namespace
} // namespace Keepstone
