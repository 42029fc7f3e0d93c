/*
 * Plays the full HUD by mouse and by touch, from deploying a hero to retrying, pausing and leaving
 * for the menu. Two long scenarios run once per Setup, whose fixture changes the platform and
 * files before StartHud; the other tests use the default HUD and cover sounds, the back key,
 * dialogs and failures of the menu scene. They compare what widgets say with the run, the clock's
 * time scale and the stored settings. The run is replaced by a retry, so a reference to it must
 * not be used after that.
 */
#include "Engine/Render/Camera.h"
#include "Engine/Sound/SoundListener.h"
#include "Game/Presentation/Presentation.h"
#include "Game/Presentation/UiCues.h"
#include "Game/Run/RunSystems.h"
#include "UI/Hud/GameHudController.h"
#include "UI/Hud/HudTest.h"

namespace Keepstone
{
namespace
{

// The defaults describe the complete HUD with a mouse, so an instance lists only where it departs
// from that. The name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
struct Setup
{
    const char* name;
    bool phone = false;
    bool runShop = true;
    bool theme = true;
    bool heroTemplate = true;
};

class HudPlayTest : public HudTest, public testing::WithParamInterface<Setup>
{
protected:
    HudPlayTest()
    {
        if (GetParam().phone)
            UsePhone();
        if (!GetParam().runShop)
            RemoveRunShop();
        if (!GetParam().theme)
            RemoveTheme();
        if (!GetParam().heroTemplate)
            files.Remove("UI/SelectedHeroPanel.json");
    }
};

TEST_P(HudPlayTest, HeroIsDeployedSelectedUpgradedAndSold)
{
    GameManager& run = StartHud();
    EXPECT_FALSE(run.LegacyGuiEnabled());
    SetGold(1000);
    run.BuyHero(HeroType::Vera);
    Step();

    // The same card is dragged again below, so a drop on a panel must leave it in the tray.
    Drag(PointOf("Deploy_Vera_0"), PointOf("SentrelRecord"));
    EXPECT_EQ(run.PendingHeroes().size(), 1u) << "a drop on the HUD places nothing";
    Drag(PointOf("Deploy_Vera_0"), ScreenPointOf(SlotA));
    ASSERT_EQ(run.Heroes().size(), 1u);
    EXPECT_EQ(Find("DragGhost"), nullptr);
    EXPECT_EQ(Find("DeploymentTray"), nullptr);

    Press("CloseSelectedHero");
    EXPECT_EQ(Find("SelectedHero"), nullptr);
    // Pressing the hero's place on the field selects it again, which the cost below depends on.
    Press(ScreenPointOf(SlotA));
    // Read before the upgrade, since the cost belongs to the current level. The gold expected
    // later is 1000 less this cost alone, so the first hero was free.
    const int cost = run.GetSelectedHeroUpgradeCost();
    Press("UpgradeButton");
    EXPECT_EQ(TextOf("HeroTitle"), "薇拉  Lv.2");
    EXPECT_TRUE(TextOf("GoldText").ends_with(std::to_string(1000 - cost)));
    EXPECT_EQ(TruncatedTexts(), std::vector<std::string>());

    Press("SellButton");
    EXPECT_TRUE(run.Heroes().empty());
    EXPECT_EQ(Find("SelectedHero"), nullptr);
}

TEST_P(HudPlayTest, SpeedPauseMinimapSettingsAndRetryWork)
{
    GameManager& run = StartHud();
    Press("BattleSpeed");
    EXPECT_EQ(TextOf("BattleSpeed"), "X2");
    Press("BattlePause");
    EXPECT_EQ(Clock::Get().TimeScale(), 0.0f);
    // Pausing keeps the chosen speed: the scale goes from 2 to 0 and comes back as 2, not 1.
    Press(GetText("继续", "BattlePause"));
    EXPECT_EQ(Clock::Get().TimeScale(), 2.0f);

    const Vec3 before = Camera::Main()->Object().Position();
    Drag(PointOf("Minimap"), PointOf("Minimap") + Vec2(200, 0));
    EXPECT_GT(Camera::Main()->Object().Position().x, before.x + 0.5f);

    Press("SettingsButton");
    EXPECT_TRUE(run.IsBattlePaused());
    // The press lands on the middle of the slider, hence 50%. The listener follows at once, while
    // the store stays untouched until the settings close.
    Press("MasterVolume");
    EXPECT_EQ(TextOf("VolumeValue"), "50%");
    EXPECT_NEAR(SoundListener::Get().MasterVolume(), 0.5f, 0.01f);
    EXPECT_EQ(settingsStore.text, "") << "the volume is written when the settings close";
    Press("ResumeBattle");
    EXPECT_NE(settingsStore.text, "");
    EXPECT_FALSE(run.IsBattlePaused());

    // The handle turns false once the retry has destroyed this GameManager, which shows that a new
    // run was started.
    const Handle<GameManager> firstRun = run;
    run.Systems().ending.Defeat(RunDefeatReason::BossTimeLimit);
    Step();
    EXPECT_EQ(TextOf("ResultText"), "首领战超过硬限时");
    // A defeat by the boss's time limit offers no continue, unlike one by monster pressure.
    EXPECT_EQ(Find("RewardedContinue"), nullptr);
    EXPECT_EQ(Find("SettingsButton"), nullptr);
    Press("Retry");
    EXPECT_FALSE(firstRun);
    EXPECT_EQ(TextOf("BattleSpeed"), "X1");
    EXPECT_EQ(World::Get().FindAll<GameHudController>().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Setups, HudPlayTest,
                         testing::Values(Setup{.name = "Mouse"}, Setup{.name = "Touch", .phone = true},
                                         Setup{.name = "CodeBuiltHeroPanel", .heroTemplate = false},
                                         Setup{.name = "BuiltInShopByTouch", .phone = true, .runShop = false},
                                         Setup{
                                             .name = "Bare", .runShop = false, .theme = false, .heroTemplate = false}),
                         [](const auto& setup) { return setup.param.name; });

TEST_F(HudTest, ButtonSoundsOnceAClick)
{
    struct CueLog final : UiCues
    {
        void PlayUi(VelmoorUiSound sound) override { played.push_back(sound); }
        std::vector<VelmoorUiSound> played;
    };
    StartHud();
    // Installed once the HUD is up, so only the cues that follow are recorded. Presentation owns
    // the log, which is why it is fetched back through Cues() for the check.
    Presentation::Install(std::make_unique<CueLog>());
    Press("BattleSpeed");
    EXPECT_EQ(static_cast<CueLog&>(Presentation::Cues()).played, std::vector{VelmoorUiSound::Click});
}

TEST_F(HudTest, BackKeyClosesOneThingAtATimeAndThenAsksToLeave)
{
    RemoveRunShop();
    GameManager& run = StartHud();
    run.BuyHero(HeroType::IceMage);
    Select(DeployHero(HeroType::Vera, SlotA));
    Press("ActiveSkillCard");
    // Begun in code, so that the drag, the tooltip, the shop and the selection are all open
    // together before the first key press.
    run.BeginHeroDrag(HeroType::IceMage, true);
    run.SetShowShop(true);

    // The order is the rule under test. Each entry must still be open when its turn comes, so a
    // key press that closes two things fails at the next entry.
    const std::pair<const char*, std::function<bool()>> chain[]{
        {"drag", [&] { return run.IsDraggingHero(); }},
        {"tooltip", [&] { return Find("ActiveSkillTooltip") != nullptr; }},
        {"shop", [&] { return run.IsShopOpen(); }},
        {"selection", [&] { return run.SelectedHero() != nullptr; }},
    };
    for (const auto& [name, isOpen] : chain)
    {
        EXPECT_TRUE(isOpen()) << name;
        PressKey(Key::Escape);
        EXPECT_FALSE(isOpen()) << name;
    }

    // With nothing left to close, the first press asks about leaving, the second goes back to the
    // settings and the third closes the menu.
    PressKey(Key::Escape);
    EXPECT_EQ(TextOf("BattleSettingsPanel/Title"), "返回主菜单？");
    PressKey(Key::Escape);
    EXPECT_EQ(TextOf("BattleSettingsPanel/Title"), "设置");
    PressKey(Key::Escape);
    EXPECT_FALSE(run.IsBattleMenuOpen());

    platform.kind = PlatformKind::Android;
    PressKey(Key::Escape);
    EXPECT_FALSE(run.IsBattleMenuOpen()) << "on Android the key is the system's";
    Press("BackButton");
    EXPECT_TRUE(run.IsBattleMenuOpen());
}

TEST_F(HudTest, ContinueOfferOnlyExplainsItself)
{
    GameManager& run = StartHud();
    run.Systems().ending.Defeat(RunDefeatReason::MonsterPressure);
    Step();
    Press("RewardedContinue");
    EXPECT_TRUE(TextOf("Message").starts_with("续关规则尚未确定"));
    // The dialog blocks Retry while it is open, and it does not revive the run.
    EXPECT_FALSE(IsInteractable("Retry"));

    PressKey(Key::Escape);
    Step();
    EXPECT_TRUE(run.GameOver());
    EXPECT_TRUE(IsInteractable("Retry"));
    EXPECT_FALSE(run.IsBattleMenuOpen()) << "the key that closes the dialog does nothing else";
}

TEST_F(HudTest, ReturnToTheMenuTakesTwoPresses)
{
    // An empty scene is enough for the menu to load.
    files.Put("Assets/Scenes/MainMenu.json", "{}");
    StartHud();
    Press("SettingsButton");
    // The first press only turns the label into a confirmation, and the battle scene stays.
    Press("ReturnMainMenu");
    EXPECT_EQ(World::Get().ScenePath(), BattleScene);
    Press(GetText("确认返回", "ReturnMainMenu"));
    EXPECT_EQ(World::Get().ScenePath(), MainMenuScene);
    // The settings had stopped the clock, so leaving must start it again or the menu would stand
    // still.
    EXPECT_EQ(Clock::Get().TimeScale(), 1.0f);
}

TEST_F(HudTest, MissingMenuLeavesTheBattlePausedAndUsable)
{
    // With the scene absent from the start, the return is refused with a hint. The battle stays
    // paused and can be resumed.
    files.Remove("Assets/Scenes/MainMenu.json");
    GameManager& run = StartHud();
    PressKey(Key::Escape);
    Press("ReturnMainMenu");
    EXPECT_TRUE(TextOf("BattleSettingsPanel/Hint").starts_with("主菜单未加入构建列表"));
    EXPECT_EQ(Clock::Get().TimeScale(), 0.0f);
    Press("ResumeBattle");
    EXPECT_FALSE(run.IsBattlePaused());
}

TEST_F(HudTest, MenuThatFailsToLoadCanBeAskedForAgain)
{
    files.Put("Assets/Scenes/MainMenu.json", "{}");
    StartHud();
    PressKey(Key::Escape);
    // The scene is there when the button is pressed and disappears afterwards. A time scale other
    // than zero marks that the return has begun; the handler then removes the file and the cached
    // resources, so the load itself fails. The subscription is held to the end of the test.
    const Subscription spoil = FrameEvents::Get().BeforeRender.Subscribe([&] {
        if (Clock::Get().TimeScale() == 0.0f)
            return;
        files.Remove("Assets/Scenes/MainMenu.json");
        Resources::Get().ForgetAll();
    });
    log.ExpectError("MainMenu");
    Press("ReturnMainMenu");
    EXPECT_EQ(TextOf("BattleSettingsPanel/Hint"), "返回失败，请重试。");
    // The failed return must restore the pause it had lifted.
    EXPECT_EQ(Clock::Get().TimeScale(), 0.0f);
    EXPECT_TRUE(IsInteractable("BackButton"));
}

TEST_F(HudTest, SecondRequestBindsTheSameHudAndTeardownBringsBackTheFallback)
{
    GameManager& run = StartHud();
    auto* hud = World::Get().FindFirst<GameHudController>();
    EXPECT_EQ(GameHudController::EnsureCreated(&run), hud);
    // The fallback must be silent while the HUD lives, otherwise finding its text after the
    // teardown would prove nothing.
    EXPECT_EQ(FindText("打开商店"), nullptr);

    hud->Object().Destroy();
    Step(2);
    EXPECT_NE(FindText("打开商店"), nullptr);
}

} // namespace
} // namespace Keepstone
