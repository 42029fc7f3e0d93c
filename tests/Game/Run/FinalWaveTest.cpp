/*
 * Tests the last wave, from the boss's delayed arrival through reinforcements, phase summons and
 * enrage to victory or a hard time limit. The fixture resets the boss and wave balance, and each
 * test adjusts it before the wave begins. AwaitBoss then starts the wave and steps until the boss
 * is active. Outcomes are read from the enemy list, the state texts and the run's log, whose
 * summary gathers the whole fight.
 */
#include "Game/Run/RunFixture.h"

namespace Keepstone
{
namespace
{

using enum EnemyType;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class FinalWaveTest : public RunFixture
{
public:
    FinalWaveTest()
    {
        Balance().boss = {};
        Balance().finalWave = {};
        Balance().finalWave.bossPreDelay = 2.0f;
    }

    // Relies on the boss being the newest enemy when it becomes active; 2.1 seconds leaves a small
    // margin over the 2-second delay.
    EnemyUnit& AwaitBoss()
    {
        BeginWave(run.TotalWaveCount());
        EXPECT_TRUE(StepUntil([this] { return run.IsFinalWaveBossActive(); }, 2.1f));
        return *run.Enemies().back();
    }

    GameManager& run = StartOpenField();
};

TEST_F(FinalWaveTest, ComesWithoutAHeroAndTellsTheHudEachOfItsStates)
{
    // Each segment gives a start, an interval and counts of grunts, runners, tanks and elites.
    // These spawn at 1.0, 1.5, 5.0 and 5.5 seconds, and the pause between the segments produces
    // the "短暂间隔" state.
    Balance().finalWave.segments = {{1.0f, 0.5f, 1, 1, 0, 0}, {5.0f, 0.5f, 0, 0, 1, 1}};
    Balance().boss.enrageAfter = 7.0f;
    EXPECT_EQ(run.FinalWaveReinforcementTotal(), 4);

    std::vector<std::string_view> states{run.FinalWaveStateText()};
    BeginWave(run.TotalWaveCount());
    for (int frame = 0; frame < 600; ++frame)
    {
        Step();
        if (states.back() != run.FinalWaveStateText())
            states.push_back(run.FinalWaveStateText());
    }
    EXPECT_THAT(states, ElementsAre("等待首领", "首领预告", "首领先行", "增援中", "短暂间隔", "增援中",
                                    "计划增援结束 / 收尾", "狂暴增援"));
    EXPECT_EQ(run.CurrentWaveSpawned(), 5);
    EXPECT_EQ(run.CurrentWaveTotal(), 5);
    EXPECT_THAT(log.Matching("Schedule ready"),
                ElementsAre("[BossFinal] Schedule ready: Boss + 4 reinforcements; first at 1.00s, last at 5.50s; "
                            "sequence GRTE."));
}

TEST_F(FinalWaveTest, ALateScheduleCatchesUpOneAFrameAndLogsEveryTenth)
{
    // All 25 are due at once, but only one spawns per frame: 3 after three steps, the other 22
    // during the next thirty.
    Balance().finalWave.segments = {{0.0f, 0.0f, 25, 0, 0, 0}};
    AwaitBoss();
    Step(3);
    EXPECT_EQ(run.FinalWaveReinforcementsSpawned(), 3);

    Step(30);
    EXPECT_THAT(log.Matching("Reinforcement "),
                ElementsAre(HasSubstr(" 1/25 "), HasSubstr(" 10/25 "), HasSubstr(" 20/25 "), HasSubstr(" 25/25 ")));
    EXPECT_FALSE(run.IsWaveSpawning());
}

TEST_F(FinalWaveTest, OneHitCrossesBothThresholdsAndTheBossTakesItsSummonsWithIt)
{
    SpawnEnemy(Drummer);
    EnemyUnit& boss = AwaitBoss();
    // The first hit leaves 35% health and the second 30%. The list holds 15 summons, so no
    // threshold fires twice.
    boss.TakeDamage(boss.maxHp * 0.65f);
    boss.TakeDamage(boss.maxHp * 0.05f);
    EXPECT_THAT(EnemyTypes(), ElementsAre(Drummer, Boss, Runner, Runner, Runner, Runner, Tank, Tank, Grunt, Grunt,
                                          Grunt, Grunt, Grunt, Grunt, Grunt, Grunt, Elite));
    EXPECT_EQ(run.Enemies().back()->routeIndex, boss.routeIndex);

    const int gold = run.Gold();
    Kill(*run.Enemies().back());
    EXPECT_EQ(run.Gold(), gold);

    Kill(boss);
    Step();
    EXPECT_TRUE(run.Victory());
    EXPECT_THAT(EnemyTypes(), ElementsAre(Drummer));
    EXPECT_EQ(run.FinalWaveStateText(), "首领已离场");
    EXPECT_THAT(log.Matching("[BossFinal][Summary]"),
                ElementsAre(AllOf(HasSubstr("outcome=victory;"), HasSubstr("bossHp=0;"),
                                  HasSubstr("phaseSummons=15; enrageSummons=0;"))));
}

TEST_F(FinalWaveTest, TheBossEnragesAtIntervalsOfItsOwnClock)
{
    Balance().boss.enrageAfter = 2.0f;
    Balance().boss.enrageInterval = 1.0f;
    EnemyUnit& boss = AwaitBoss();
    boss.def->stunImmune = false;
    // The enrage clock stands still during the stun. Of 8.5 seconds only 3.5 count, so enrage
    // fires at 2 and 3, bringing seven enemies each time.
    boss.ApplyStun(5.0f);
    StepSeconds(5.0f + 3.5f);
    EXPECT_EQ(log.Count("[Boss] Enrage reinforcement"), 2u);
    EXPECT_EQ(run.Enemies().size(), 1u + 2 * 7);
}

TEST_F(FinalWaveTest, TheHardLimitLosesTheRunAndTheSummaryTellsTheFight)
{
    Balance().finalWave = {2.0f, 1.0f, true, 3.0f, {{0.0f, 1.0f, 1, 0, 0, 0}}};
    // Enrage would be due after a second, yet none may be logged: under this wave's settings the
    // hard limit ends the fight instead.
    Balance().boss.enrageAfter = 1.0f;
    for (EnemyBalanceEntry& entry : Balance().enemies)
    {
        if (entry.type == "Boss")
            entry.pressure = 10;
    }
    SpawnDummy({50, 50}).countValue = 7;
    EnemyUnit& boss = AwaitBoss();
    ASSERT_EQ(boss.countValue, 10);
    StepSeconds(1);
    EXPECT_NEAR(run.BossHardTimeRemaining(), 2.0f, 0.05f);

    EnemyUnit& reinforcement = *run.Enemies().back();
    const int peak = run.GetMonsterPressure();
    // Health and reward are pinned so that the summary's minionDamage=30 and plannedGold=4 can be
    // foretold.
    reinforcement.currentHp = 30.0f;
    reinforcement.goldReward = 4;
    Kill(reinforcement);
    boss.TakeDamage(100.0f);
    SetGold(0);
    // The recruit is bought but not placed, so the boss stays uncovered for the full 3 seconds.
    run.BuyHero(HeroType::Vera);
    EXPECT_THAT(log.Matching("[BossFinal][Economy]"),
                ElementsAre(HasSubstr("s; recruited Vera for 0 gold; balance 0.")));

    StepSeconds(3);
    EXPECT_EQ(run.DefeatReasonText(), "首领战超过硬限时");
    EXPECT_EQ(log.Count("Enrage"), 0u);
    EXPECT_EQ(log.Count("Observation target exceeded"), 1u);
    EXPECT_THAT(log.Matching("[BossFinal][Summary]"),
                ElementsAre(AllOf(StartsWith("[BossFinal][Summary] outcome=hard-timeout; bossTime=3.0"),
                                  HasSubstr(fmt::format("plannedSpawned=1/1; plannedKilled=1; plannedGold=4; "
                                                        "phaseSummons=0; enrageSummons=0; peakPressure={}; "
                                                        "oldPressureAtPeak=7; bossDamage=100; minionDamage=30; "
                                                        "bossNoCoverageLongest=3.0",
                                                        peak)))));
}

} // namespace
} // namespace Keepstone
