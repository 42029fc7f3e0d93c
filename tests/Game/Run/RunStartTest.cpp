/*
 * Checks how a run begins, pauses, ends and restarts. Some tests start the shipped battle or an
 * open field; others write a small scene to the test files and start the game in it, to see which
 * controller the scene ends up with. They then step the clock and check the phase, the time scale
 * and the log. Files are removed and errors announced before the start, because the start is what
 * reads the files and logs the errors.
 */
#include "Engine/Render/Camera.h"
#include "Game/Run/RunFixture.h"

namespace Keepstone
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

class RunStartTest : public RunFixture
{
public:
    /// Starts the game in a scene of these roots.
    void StartScene(const std::string& roots, const std::string& path = "Assets/Scenes/Test")
    {
        files.Put(path + ".json", R"({"children": [)" + roots + "]}");
        SetUpGame(runtime, GameParts::RulesOnly());
        ASSERT_TRUE(runtime.Start(path));
        Step();
    }

    // A fragment, not a whole scene: StartScene wraps it in the list of roots, so tests can append
    // further objects after a comma. Its single route runs 9 units from A to B.
    const std::string smallMap = R"({
        "name": "Layout",
        "components": {"SceneMapLayout": {
            "spawnPoint": "A", "entryJunction": "A", "routes": [{"points": ["A", "B"]}], "towerSlots": ["B"]}},
        "children": [{"name": "A"}, {"name": "B", "position": [9, 0], "components": {"TowerSlot": {}}}]})";
};

TEST_F(RunStartTest, TheShippedBattleWaitsForItsFirstHero)
{
    GameManager& run = StartBattle();
    const float countdown = run.WaveCountdown();
    StepSeconds(10);
    EXPECT_EQ(run.Phase(), RunPhase::WaitingForHero);
    EXPECT_EQ(run.WaveCountdown(), countdown);

    DeployHero(HeroType::Vera, FarAway);
    // The countdown has not moved during the ten seconds without a hero, so the full time is still
    // due; the extra 0.1 carries the clock past its end.
    StepSeconds(countdown + 0.1f);
    EXPECT_EQ(run.Phase(), RunPhase::Combat);
    EXPECT_EQ(run.Enemies().size(), 1u);
}

TEST_F(RunStartTest, ASceneWithoutALayoutGetsADisabledControllerAndTheMapCameraTakesOver)
{
    log.ExpectError("[KPX] SceneMapLayout is missing.");
    StartScene(R"({"components": {"Camera": {"isMain": true}, "BoundedMapCamera2D": {}}})");
    EXPECT_EQ(Battle().Object().Name(), "Keepstone");
    EXPECT_FALSE(Battle().IsEnabled());

    // The finger moves 300 to the left and the map camera goes right, while the disabled run lets
    // no time pass for itself.
    DragFinger({900, 500}, {600, 500});
    EXPECT_GT(Camera::Main()->Object().Position().x, 1.0f);
    EXPECT_EQ(Battle().Elapsed(), 0.0f);
}

TEST_F(RunStartTest, AnInvalidLayoutDisablesTheRun)
{
    log.ExpectError("[KPX] Invalid SceneMapLayout: SpawnPoint and EntryJunction must both be assigned.");
    StartScene(R"({"components": {"GameManager": {}, "SceneMapLayout": {}}})");
    EXPECT_FALSE(Battle().IsEnabled());
}

TEST_F(RunStartTest, TheMainMenuGetsNoController)
{
    // This scene has no layout either, but here no controller is made up for it.
    StartScene("", std::string(MainMenuScene));
    EXPECT_EQ(GameManager::Instance(), nullptr);
}

TEST_F(RunStartTest, OnlyTheFirstOfTwoControllersStays)
{
    StartScene(smallMap + R"(, {"name": "First", "components": {"GameManager": {}}},
                               {"name": "Second", "components": {"GameManager": {}}})");
    EXPECT_EQ(World::Get().FindAll<GameManager>().size(), 1u);
    EXPECT_EQ(Battle().Object().Name(), "First");
    EXPECT_EQ(log.Count("Keepstone started"), 1u);
}

TEST_F(RunStartTest, WithoutABalanceFileThePrototypeWavesArePlayedToTheirBoss)
{
    log.ExpectError("[Balance] Missing");
    files.Remove("Balance/VelmoorSentrelBalanceV01.json");
    GameManager& run = StartBattle();
    EXPECT_EQ(run.Gold(), 100);
    EXPECT_EQ(run.MaxMonsterCount(), 150);
    EXPECT_EQ(run.WaveCountdown(), 1.5f);
    EXPECT_EQ(log.Count("[RunSeed] Applied 20260831"), 1u);

    DeployHero(HeroType::SwordSaint, {3, 3}, 10);
    ASSERT_TRUE(StepUntil([&] { return run.GameOver(); }, 600, 0.05f));
    EXPECT_TRUE(run.Victory());
    EXPECT_EQ(run.CurrentWaveNumber(), 10);
    // Counts cannot be negative, so a sum of 0 means that none of the three tags was logged.
    EXPECT_EQ(log.Count("[GoldStage]") + log.Count("[BossFinal]") + log.Count("[GrowthTrial]"), 0u);
}

TEST_F(RunStartTest, WithoutABalanceFileTheAuthoredSettingsHold)
{
    log.ExpectError("[Balance] Missing");
    files.Remove("Balance/VelmoorSentrelBalanceV01.json");
    StartScene(smallMap + R"(, {"components": {"GameManager": {"gold": 7, "maxMonsterCount": 4, "waveDefinitions": [
        {"waveName": "Only", "entries": [{"enemyType": "Tank", "count": 2}]}]}}})");
    EXPECT_EQ(Battle().Gold(), 7);

    // The hero is out of reach, so both tanks live. They weigh 2 each and reach the limit: 2 * 2 =
    // 4.
    DeployHero(HeroType::Vera, FarAway);
    StepSeconds(3);
    EXPECT_THAT(log.Matching("[V1] Wave 1/"), ElementsAre("[V1] Wave 1/1 started: Only"));
    EXPECT_THAT(log.Matching("[Run]"), ElementsAre("[Run] Defeat at wave 1, pressure 4/4."));
}

TEST_F(RunStartTest, TheSeedAndTheLootSwitchAreFixedOnceTheRunHasBegun)
{
    GameManager& run = StartOpenField();
    EXPECT_TRUE(run.SetRunSeed(5));
    EXPECT_TRUE(run.SetLootEnabledForTest(true));

    // One spawned enemy is enough to fix the seed, even before a wave has begun.
    EnemyUnit& enemy = SpawnEnemy(EnemyType::Grunt);
    EXPECT_FALSE(run.SetRunSeed(6));
    Kill(enemy);
    BeginWave(1);
    EXPECT_FALSE(run.SetRunSeed(7));
    EXPECT_FALSE(run.SetLootEnabledForTest(false));
    EXPECT_EQ(run.BalanceConfig()->runSeed, 5);
}

TEST_F(RunStartTest, EveryPauseStopsTheClockAndGivesTheChosenSpeedBack)
{
    GameManager& run = StartOpenField();
    // The toggles ignore the flag, since their second call undoes the first; the menu and the ad
    // are told the state.
    const std::pair<const char*, std::function<void(bool)>> pauses[] = {
        {"pause button", [&](bool) { run.ToggleBattlePause(); }}, {"shop", [&](bool) { run.ToggleShop(); }},
        {"equipment", [&](bool) { run.ToggleEquipment(); }},      {"menu", [&](bool on) { run.SetBattleMenuOpen(on); }},
        {"ad", [&](bool on) { run.SetRewardedAdPending(on); }},
    };
    std::vector<float> speeds;
    for (const auto& [name, setPaused] : pauses)
    {
        SCOPED_TRACE(name);
        setPaused(true);
        // The choice changes during the pause but shows in the time scale after it. It carries
        // over from one pause to the next: from 1 to 2, 4, back to 1, then 2 and 4.
        run.CycleBattleSpeed();
        const float elapsed = run.Elapsed();
        Step(3);
        EXPECT_EQ(Clock::Get().TimeScale(), 0.0f);
        EXPECT_EQ(run.Elapsed(), elapsed);
        EXPECT_FALSE(run.IsCombatContextActive(0));

        setPaused(false);
        speeds.push_back(Clock::Get().TimeScale());
    }
    EXPECT_THAT(speeds, ElementsAre(2, 4, 1, 2, 4));

    run.ToggleShop();
    run.ToggleEquipment();
    EXPECT_FALSE(run.IsShopOpen());
}

TEST_F(RunStartTest, PressureAtTheLimitLosesAndARetryStartsAfreshAtTheEndOfTheFrame)
{
    // A handle rather than a reference, because the retry destroys this run and a reference would
    // dangle.
    const Handle run = StartOpenField();
    SetPressureLimit(3);
    run->CycleBattleSpeed();
    SpawnDummy({0, 0});
    SpawnDummy({0, 0});
    Step();
    EXPECT_FALSE(run->GameOver());

    EnemyUnit& last = SpawnDummy({0, 0});
    Step();
    EXPECT_EQ(run->DefeatReason(), RunDefeatReason::MonsterPressure);
    EXPECT_EQ(Clock::Get().TimeScale(), 1.0f);
    EXPECT_FALSE(run->CanEnemyReceiveDamage(&last));

    // The restart is deferred: the old run still stands in defeat until frames have passed.
    run->RestartGame();
    EXPECT_TRUE(run->GameOver());
    Step(2);
    EXPECT_FALSE(run);
    EXPECT_EQ(Battle().Phase(), RunPhase::WaitingForHero);
    EXPECT_TRUE(Battle().Enemies().empty());
}

TEST_F(RunStartTest, HugeValuesSaturateInsteadOfWrapping)
{
    constexpr int Huge = std::numeric_limits<int>::max();
    GameManager& run = StartOpenField();
    EnemyUnit& rich = SpawnDummy({0, 0});
    rich.goldReward = Huge;
    Kill(rich);
    EXPECT_EQ(run.Gold(), Huge);

    // The two add up to 4294967292, which would wrap to -4 in 32 bits and stay below the limit.
    SpawnDummy({0, 0}).countValue = Huge - 1;
    SpawnDummy({0, 0}).countValue = Huge - 1;
    Step();
    EXPECT_THAT(log.Matching("[Run]"), ElementsAre(HasSubstr("pressure 2147483647/2147483647")));
}

} // namespace
} // namespace Keepstone
