/*
 * Runs the main menu as a loaded scene and checks starting the battle, the settings overlay, the
 * layout and the Android Back key. Starting saves the settings, locks the buttons and loads the
 * battle; a battle file that is absent or unreadable must give the menu back with a message.
 * Changes to the settings act at once but reach the store when the overlay closes, the battle
 * starts or the game quits.
 */
#include "Engine/Sound/SoundListener.h"
#include "Engine/Widgets/SliderWidget.h"
#include "Engine/Widgets/ToggleWidget.h"
#include "UI/Hud/HudTest.h"
#include "UI/Menu/VelmoorSentrelMainMenu.h"

#include <gmock/gmock.h>

namespace Keepstone
{
namespace
{

using testing::HasSubstr;

class MainMenuTest : public HudTest
{
protected:
    // Starts the game at the menu and lets one frame pass. The returned menu belongs to its scene
    // and must not be used once the battle has replaced it.
    VelmoorSentrelMainMenu& OpenMenu()
    {
        SetUpGame(runtime, WithInterface);
        EXPECT_TRUE(runtime.Start(MainMenuScene));
        Step();
        return *World::Get().FindFirst<VelmoorSentrelMainMenu>();
    }

    // Files must be spoilt and errors announced before this call, because it opens the menu and
    // presses the start button itself.
    void ExpectStartToFailWith(std::string_view status)
    {
        const VelmoorSentrelMainMenu& menu = OpenMenu();
        Press("StartButton");
        EXPECT_EQ(World::Get().ScenePath(), MainMenuScene);
        EXPECT_EQ(TextOf("StatusLabel"), status);
        EXPECT_FALSE(menu.IsLoading());
        EXPECT_TRUE(IsInteractable("StartButton") && IsInteractable("SettingsButton"));
    }

    const std::string battleFile = std::string(BattleScene) + ".json";
};

TEST_F(MainMenuTest, StartLocksTheMenuAndLoadsTheBattleOnce)
{
    VelmoorSentrelMainMenu& menu = OpenMenu();
    int loads = 0;
    // Subscribed after the menu scene has loaded, so that the count covers the battle alone.
    const Subscription counting = World::Get().SceneLoaded.Subscribe([&](const std::string&) { ++loads; });
    // A frozen clock shows that starting puts the time scale back to 1.
    Clock::Get().SetTimeScale(0.0f);
    menu.ChangeVolume(0.5f);

    // Enter works because the start button holds the selection. The two calls after it must be
    // ignored: a second start would load the battle twice, and the settings would open over a
    // locked menu.
    PressKey(Key::Enter);
    menu.StartGame();
    menu.OpenSettings();
    EXPECT_TRUE(menu.IsLoading());
    EXPECT_EQ(TextOf("StatusLabel"), "正在进入荒原……");
    EXPECT_FALSE(IsInteractable("StartButton") || IsInteractable("SettingsButton"));
    EXPECT_EQ(Find("SettingsOverlay"), nullptr);
    EXPECT_EQ(Clock::Get().TimeScale(), 1.0f);
    EXPECT_THAT(settingsStore.text, HasSubstr("MasterVolume=0.5"));

    Step(5);
    EXPECT_EQ(World::Get().ScenePath(), BattleScene);
    EXPECT_EQ(loads, 1);
    EXPECT_NE(Find("OpenRecruit"), nullptr);
}

TEST_F(MainMenuTest, AMissingBattleLeavesTheMenuUsable)
{
    files.Remove(battleFile);
    log.ExpectError("Main menu cannot load authored battle scene: Assets/Scenes/VelmoorSquareADemo");
    ExpectStartToFailWith("荒原地图未加入构建列表，请重新生成主菜单。");
}

TEST_F(MainMenuTest, ADamagedBattleLeavesTheMenuUsable)
{
    // The file exists, so the check that stops an absent battle passes and the failure comes from
    // parsing the cut-off JSON. That gives two log entries and a different message.
    files.Put(battleFile, R"({"children": [)");
    log.ExpectError(std::string(BattleScene));
    log.ExpectError("LoadSceneAsync returned no operation.");
    ExpectStartToFailWith("地图加载失败，请重试。");
}

TEST_F(MainMenuTest, SettingsActAtOnceAndReachTheDiskWhenClosed)
{
    platform.batchMode = false;
    Settings::Get().SetFloat("VelmoorSentrel.Settings.MasterVolume", 0.375f);
    VelmoorSentrelMainMenu& menu = OpenMenu();
    Press("SettingsButton");
    EXPECT_EQ(TextOf("VolumeValue"), "38%");
    EXPECT_FALSE(menu.FullscreenToggle->IsOn());

    // Starting is refused while the overlay is open.
    menu.StartGame();
    EXPECT_FALSE(menu.IsLoading());

    Press(Get("VolumeSlider/Travel").ScreenRect().PointAt({0.8f, 0.5f}));
    Press("FullscreenToggle");
    EXPECT_EQ(TextOf("VolumeValue"), "80%");
    EXPECT_NEAR(SoundListener::Get().MasterVolume(), 0.8f, 0.001f);
    EXPECT_TRUE(platform.fullscreen);
    EXPECT_EQ(settingsStore.text, "");

    PressKey(Key::Escape);
    EXPECT_EQ(Find("SettingsOverlay"), nullptr);
    EXPECT_THAT(settingsStore.text, HasSubstr("Fullscreen=1"));

    // The selection goes from the settings button to the close button and back.
    PressKey(Key::Enter);
    EXPECT_NE(Find("SettingsOverlay"), nullptr);
    EXPECT_TRUE(menu.FullscreenToggle->IsOn());
    PressKey(Key::Enter);
    EXPECT_EQ(Find("SettingsOverlay"), nullptr);
}

TEST_F(MainMenuTest, TheCompositionShrinksIntoTheSafeAreaAndTheIllustrationCoversTheScreen)
{
    // The expected rectangles are the largest 16:9 area centred in the usable part of the screen.
    // The notch leaves 1728 by 1080, so the scale is 1728 / 1920 = 0.9, the height 972 and the
    // offset (1080 - 972) / 2 = 54. The second area is first cut to the screen, leaving 1920 by
    // 540 and a scale of 0.5. An area that misses the screen entirely is replaced by the whole
    // screen.
    const struct
    {
        std::string_view name;
        PlatformKind kind;
        Vec2i screen;
        Rect safeArea;
        Rect expected;
    } cases[] = {
        {"a notch", PlatformKind::OtherMobile, {1920, 1080}, {192, 0, 1728, 1080}, {192, 54, 1728, 972}},
        {"past the screen", PlatformKind::OtherMobile, {1920, 1080}, {-99, 540, 3000, 900}, {480, 540, 960, 540}},
        {"off the screen", PlatformKind::OtherMobile, {1920, 1080}, {2000, 0, 100, 100}, {0, 0, 1920, 1080}},
        {"a desktop has none", PlatformKind::Desktop, {1280, 720}, {192, 0, 500, 500}, {0, 0, 1280, 720}},
        {"4:3", PlatformKind::Desktop, {1024, 768}, {}, {0, 96, 1024, 576}},
        {"32:9", PlatformKind::Desktop, {3840, 1080}, {}, {960, 0, 1920, 1080}},
    };
    OpenMenu();
    // A screen of zero size must be survived, and the layout must recover from it in the cases
    // below.
    platform.screenSize = {0, 0};
    Step();
    for (const auto& [name, kind, screen, safeArea, expected] : cases)
    {
        SCOPED_TRACE(name);
        platform.kind = kind;
        platform.screenSize = screen;
        platform.safeArea = safeArea;
        Step();
        const Rect composition = Get("Composition1920x1080").ScreenRect();
        EXPECT_LT(Distance(composition.Min(), expected.Min()), 0.01f);
        EXPECT_LT(Distance(composition.Max(), expected.Max()), 0.01f);
        const Rect illustration = Get("Illustration").ScreenRect().Expanded(0.01f);
        EXPECT_TRUE(illustration.Contains({}) && illustration.Contains(screen));
    }
}

TEST_F(MainMenuTest, ADesktopKeepsItsOrientationAndItsEscapeKey)
{
    OpenMenu();
    PressKey(Key::Escape);
    PressKey(Key::Escape);
    EXPECT_FALSE(platform.landscapeLocked || platform.backKeyCaptured || platform.quitRequested);
    EXPECT_TRUE(platform.toasts.empty());
}

class AndroidBackTest : public MainMenuTest
{
protected:
    void SetUp() override
    {
        // Set before the menu opens, so that it comes up with the orientation locked and the Back
        // key captured.
        platform.kind = PlatformKind::Android;
        menu = OpenMenu();
    }

    // Both key events are handled in the one frame that follows, so the frame length is the time
    // since the previous press.
    void PressBackAfter(float seconds)
    {
        Input::Get().PostKey(Key::Escape, true);
        Input::Get().PostKey(Key::Escape, false);
        Step(1, seconds);
    }

    Handle<VelmoorSentrelMainMenu> menu;
};

TEST_F(AndroidBackTest, ASecondPressWithinTwoSecondsSavesAndQuitsAndClosesNothing)
{
    EXPECT_TRUE(platform.landscapeLocked && platform.backKeyCaptured);
    menu->OpenSettings();
    menu->ChangeVolume(0.25f);

    // The first press arms the exit. The second comes 2.01 seconds later, too late, and arms it
    // again; the third, after exactly 2 seconds, still counts.
    PressBackAfter(10.0f);
    PressBackAfter(2.01f);
    EXPECT_THAT(platform.toasts, testing::ElementsAre("再按一次退出游戏", "再按一次退出游戏"));
    EXPECT_FALSE(platform.quitRequested);

    PressBackAfter(2.0f);
    EXPECT_TRUE(platform.quitRequested);
    EXPECT_EQ(platform.toasts.size(), 2u);
    EXPECT_THAT(settingsStore.text, HasSubstr("MasterVolume=0.25"));
    EXPECT_NE(Find("SettingsOverlay"), nullptr);
}

TEST_F(AndroidBackTest, AnInterruptionForgetsTheFirstPress)
{
    // Changing the scene comes last, since the menu does not survive it.
    const std::pair<std::string_view, std::function<void()>> interruptions[] = {
        {"lost focus", [this] { platform.focused = false; }},
        {"the background", [this] { platform.paused = true; }},
        {"another scene", [this] { menu->StartGame(); }},
    };
    for (const auto& [name, interrupt] : interruptions)
    {
        SCOPED_TRACE(name);
        platform.toasts.clear();
        // Ten seconds outlast the two-second window, so the last press of the previous round
        // cannot count as the first of this one.
        PressBackAfter(10.0f);
        interrupt();
        Step(3);
        platform.focused = true;
        platform.paused = false;
        PressBackAfter(0.1f);
        EXPECT_EQ(platform.toasts.size(), 2u);
        EXPECT_FALSE(platform.quitRequested);
    }
}

TEST_F(AndroidBackTest, APressCountsEvenWhenItsHintCannotBeShown)
{
    platform.toastsWork = false;
    PressBackAfter(1.0f);
    PressBackAfter(1.0f);
    // There is one failure, because the press that quits shows no hint.
    EXPECT_EQ(log.Count("Cannot show Android exit hint: "), 1u);
    EXPECT_TRUE(platform.quitRequested);
}

} // namespace
} // namespace Keepstone
