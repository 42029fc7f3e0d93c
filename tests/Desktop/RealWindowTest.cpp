// The shipped program in a real window, played by mouse through xdotool. A headless twin of the same size is played
// alongside with the same gestures: it says where each control is, and the real game's log and screen say what came of
// each gesture.
#include "Desktop/RealWindow.h"

#include "Game/Run/RunSystems.h"
#include "UI/Hud/HudTest.h"
#include "UI/Recruit/RecruitF1Visuals.h"
#include "UI/Recruit/VelmoorSentrelRecruitView.h"

#include <gmock/gmock.h>

#include <fstream>

namespace Keepstone
{
namespace
{

using testing::HasSubstr;

constexpr const char* BalanceFile = "Balance/VelmoorSentrelBalanceV01.json";

// Alike pictures of one screen differ by a little noise at most; a change of what is shown is far above it.
constexpr float SamePicture = 2.0f;
constexpr float ChangedPicture = 6.0f;
constexpr Rect WholeScreen = Rect::FromMinMax({}, Vec2(RealWindow::Size));

/// Whether the condition holds within a few seconds: a busy machine may draw the result of a gesture late.
bool Eventually(const std::function<bool()>& condition)
{
    constexpr auto Patience = std::chrono::seconds(5);
    constexpr auto Poll = std::chrono::milliseconds(100);
    for (auto waited = std::chrono::milliseconds(0); waited < Patience; waited += Poll)
    {
        if (condition())
            return true;
        std::this_thread::sleep_for(Poll);
    }
    return condition();
}

class RealWindowTest : public HudTest
{
protected:
    void SetUp() override
    {
        if (const auto missing = RealWindow::MissingProgram())
            GTEST_SKIP() << missing.value() << " is not installed";
        window.emplace();
        platform.screenSize = RealWindow::Size;
        platform.batchMode = false;
    }

    /// Both games get the shipped resources with these balance figures in place of the shipped ones.
    void UseBalance(const std::map<std::string, std::string>& figures)
    {
        std::string balance = files.Read(BalanceFile).value();
        for (const auto& [name, value] : figures)
        {
            const std::string key = "\"" + name + "\": ";
            const size_t at = balance.find(key);
            ASSERT_NE(at, std::string::npos) << name;
            const size_t end = balance.find(',', at);
            balance.replace(at + key.size(), end - at - key.size(), value);
        }
        files.Put(BalanceFile, balance);

        resources = window->Folder() / "Resources";
        const std::filesystem::path shipped = ResourceFolder::DefaultPath();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(shipped))
        {
            const std::filesystem::path copy = resources / std::filesystem::relative(entry.path(), shipped);
            if (entry.is_directory())
                std::filesystem::create_directories(copy);
            else
                std::filesystem::create_symlink(entry.path(), copy);
        }
        std::filesystem::remove(resources / BalanceFile);
        std::ofstream(resources / BalanceFile) << balance;
    }

    void LaunchBoth()
    {
        window->Launch(resources);
        SetUpGame(runtime, WithInterface);
        ASSERT_TRUE(runtime.Start(MainMenuScene));
        Step();
    }

    // The player's gestures, in both games.
    void PressBoth(Vec2 point)
    {
        window->Click(point);
        Press(point);
    }
    void PressBoth(const WidgetRect& widget) { PressBoth(PointOf(widget)); }
    void PressBoth(std::string_view path) { PressBoth(Get(path)); }
    void DragBoth(Vec2 from, Vec2 to)
    {
        window->Drag(from, to);
        Drag(from, to);
    }

    /// Whether an area of the real screen comes to differ from a picture of it by more, or by less, than that.
    bool ComesToDiffer(const Rect& area, const ScreenPicture& from, float difference = ChangedPicture)
    {
        return Eventually([&] { return window->Capture(area).DifferenceFrom(from) > difference; });
    }
    bool ComesToMatch(const Rect& area, const ScreenPicture& picture)
    {
        return Eventually([&] { return window->Capture(area).DifferenceFrom(picture) < SamePicture; });
    }

    /// Ends the test when the game does not log it: from there on the twin no longer shows what the real game does.
    void ExpectLog(std::string_view text, int occurrences = 1)
    {
        if (!window->WaitForLog(text, occurrences))
            throw std::runtime_error(fmt::format("the game did not log \"{}\":\n{}", text, window->Log()));
    }

    /// From the menu into a battle that waits in the twin, as the real one goes on in real time.
    void StartTheBattle()
    {
        PressBoth("StartButton");
        ASSERT_TRUE(StepUntil([] { return GameManager::Instance() != nullptr; }, 5.0f));
        HoldWaves();
        SetPressureLimit(std::numeric_limits<int>::max());
        Step(2);
        ExpectLog("GameHUD enabled with the velmoor sentrel layout.");
        WaitForTheAnimations();
    }

    /// The real game's openings and morphs run in real time, and a busy machine draws them in few frames.
    static void WaitForTheAnimations() { std::this_thread::sleep_for(std::chrono::seconds(1)); }

    /// Recruits the second hero that the recruit page offers and drags it from the tray onto a slot.
    void RecruitAndDeploy()
    {
        PressBoth("OpenRecruit");
        StepSeconds(0.1f);
        WaitForTheAnimations();
        const HeroType hero = World::Get().FindFirst<VelmoorSentrelRecruitView>()->Candidates()[1];
        PressBoth(RecruitCardKey(RecruitCardMode::Overview, hero));
        StepSeconds(0.1f);
        WaitForTheAnimations();
        PressBoth("RecruitButton");
        ExpectLog("action=recruit ", ++recruits);
        ASSERT_EQ(Battle().PendingHeroes().size(), 1u);

        DragBoth(PointOf(fmt::format("Deploy_{}_0", ToString(hero))), ScreenPointOf(SlotA));
        ExpectLog("action=deploy ", recruits);
        ASSERT_EQ(Battle().Heroes().size(), 1u);
    }

    /// Opens the settings, sets the volume to the middle of the slider, and goes back to the battle.
    void HalveTheVolume()
    {
        PressBoth("SettingsButton");
        PressBoth("MasterVolume");
        EXPECT_EQ(TextOf("VolumeValue"), "50%");
        PressBoth("ResumeBattle");
        EXPECT_THAT(window->SettingsText(), HasSubstr("MasterVolume=0.5"));
    }

    std::optional<RealWindow> window;
    int recruits = 0;
    std::filesystem::path resources;
};

TEST_F(RealWindowTest, AShopRunByMouseAndAVolumeThatOutlivesTheProgram)
{
    UseBalance({{"initialGold", "2000"}});
    LaunchBoth();

    PressBoth("SettingsButton");
    const Rect volume = Get("VolumeValue").ScreenRect(); // The slider is lit while the pointer is over it.
    const ScreenPicture fullVolume = window->Capture(volume);
    PressBoth("CloseSettingsButton");
    const ScreenPicture menu = window->CaptureAll();

    StartTheBattle();
    EXPECT_TRUE(ComesToDiffer(WholeScreen, menu));
    RecruitAndDeploy();

    PressBoth("OpenShop");
    PressBoth("Stock_eagle_eye/PurchaseButton");
    ExpectLog("action=buy-equipment eagle_eye;");
    PressBoth("OpenShop");
    const EquippedItemPtr bought = Battle().ItemInventory().back();
    DragBoth(PointOf(fmt::format("InventoryItem_{}", bought->instanceId.View())), ScreenPointOf(SlotA));
    ExpectLog("action=equip eagle_eye on ");

    PressBoth("OpenShop");
    PressBoth("Tab_Ordinary");
    PressBoth("Catalog_arcane_crystal");
    PressBoth("QuickBuyMaterials");
    PressBoth("BuyAndSynthesize");
    ExpectLog("synthesize arcane_crystal;");
    for (int press = 0; press < 4 && Battle().IsShopOpen(); ++press)
    {
        window->PressKey("Escape");
        PressKey(Key::Escape);
        StepSeconds(0.2f);
    }
    ASSERT_FALSE(Battle().IsShopOpen());

    HalveTheVolume();
    PressBoth("SettingsButton");
    PressBoth("ReturnMainMenu");
    PressBoth(GetText("确认返回", "ReturnMainMenu"));
    EXPECT_EQ(World::Get().ScenePath(), MainMenuScene);
    EXPECT_TRUE(Eventually([&] { return window->CaptureAll().DifferenceFrom(menu) < ChangedPicture; }))
        << "the menu is back";

    EXPECT_EQ(window->Quit(), 0);
    window->Launch(resources);
    PressBoth("SettingsButton");
    const ScreenPicture halfVolume = window->Capture(volume);
    EXPECT_GT(halfVolume.DifferenceFrom(fullVolume), SamePicture) << "the stored volume is shown";
    PressBoth(Get("VolumeSlider/Travel").ScreenRect().PointAt({0.999f, 0.5f}));
    EXPECT_EQ(TextOf("VolumeValue"), "100%");
    EXPECT_TRUE(ComesToMatch(volume, fullVolume));
    PressBoth("CloseSettingsButton");
    EXPECT_THAT(window->SettingsText(), HasSubstr("MasterVolume=0.99"));
}

TEST_F(RealWindowTest, TheBattleHudByMouseToTheResultAndARetry)
{
    UseBalance({{"initialGold", "1000"}, {"pressureLimit", "1"}, {"firstWaveDelay", "8"}});
    LaunchBoth();
    StartTheBattle();
    RecruitAndDeploy();

    PressBoth("CloseSelectedHero");
    const WidgetRect* panel = Find("SelectedHero");
    EXPECT_EQ(panel, nullptr);
    PressBoth(ScreenPointOf(SlotA));
    const Rect panelArea = Get("SelectedHero").ScreenRect();
    const ScreenPicture selected = window->Capture(panelArea);
    PressBoth("UpgradeButton");
    ExpectLog("action=hero-upgrade ");
    PressBoth("SellButton");
    ExpectLog("[Hero] Sold ");
    EXPECT_TRUE(ComesToDiffer(panelArea, selected)) << "the panel has gone";

    PressBoth("BattleSpeed");
    ExpectLog("action=speed-change;");
    const Rect pauseArea = GetText("暂停", "BattlePause").ScreenRect();
    window->MovePointer(pauseArea.Center()); // The button is lit alike in every picture.
    const ScreenPicture running = window->Capture(pauseArea);
    PressBoth("BattlePause");
    EXPECT_TRUE(ComesToDiffer(pauseArea, running, SamePicture)) << "the button offers to go on";
    PressBoth(GetText("继续", "BattlePause"));
    EXPECT_TRUE(ComesToMatch(pauseArea, running));

    const Rect mapArea = Rect::FromCenter(Vec2(RealWindow::Size) * 0.5f, {400.0f, 300.0f});
    const ScreenPicture before = window->Capture(mapArea);
    DragBoth(PointOf("Minimap"), PointOf("Minimap") + Vec2(200, 0));
    EXPECT_TRUE(ComesToDiffer(mapArea, before)) << "the camera has moved";

    HalveTheVolume();

    // Waves come only while a hero stands on the map, and here the first goblin is too many.
    RecruitAndDeploy();
    const ScreenPicture battle = window->CaptureAll();
    ExpectLog("[Run] Defeat at wave ");
    EXPECT_TRUE(ComesToDiffer(WholeScreen, battle)) << "the result is shown";
    Battle().Systems().ending.Defeat(RunDefeatReason::MonsterPressure);
    Step();
    std::this_thread::sleep_for(std::chrono::seconds(1)); // The result's entrance.
    PressBoth("Retry");
    ExpectLog("GameHUD enabled with the velmoor sentrel layout.", 2);
    ExpectLog("[RunSeed] Applied ", 2);
}

} // namespace
} // namespace Keepstone
