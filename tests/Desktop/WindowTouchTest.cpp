// The battle HUD on a phone, played by finger through the real window's event queue: SDL's touch events go through
// the window's finger tracking and the engine's input into the game, as on a device.
#include "Engine/Render/Camera.h"
#include "Engine/Sound/SoundListener.h"
#include "Game/Run/RunSystems.h"
#include "Platform/Window.h"
#include "Platform/WindowPlatform.h"
#include "Support/SdlFinger.h"
#include "UI/Hud/HudTest.h"
#include "UI/Recruit/RecruitF1Visuals.h"
#include "UI/Recruit/VelmoorSentrelRecruitView.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace Keepstone
{
namespace
{

// Each helper pushes SDL events and then runs frames, since a pushed event does nothing until
// Frames pumps the window. Tests should therefore go through TapAt, TapOn or SwipeFrom rather than
// call Finger alone.
class WindowTouchTest : public HudTest
{
public:
    static constexpr Vec2i Size{1280, 720};
    static constexpr SDL_TouchID Screen = 1;
    static constexpr int SettleFrames = 20;

    /// Points are the game's screen pixels from the bottom left; SDL's are fractions of the window from the top left.
    static void Finger(Uint32 type, Vec2 point)
    {
        // On the 1280 by 720 window the point (640, 180) becomes (0.5, 0.25) and is sent as (0.5,
        // 0.75), because SDL counts y downwards.
        const Vec2 fraction = point / Vec2(Size);
        PushFinger(type, Screen, 0, {fraction.x, 1.0f - fraction.y});
    }

    void Frames(int count)
    {
        for (int frame = 0; frame < count; ++frame)
        {
            // The pump comes before the step, so a finger event pushed since the last frame is in
            // Input when the game reads it.
            window.PumpEvents(Input::Get());
            Step();
        }
    }

    void TapAt(Vec2 point)
    {
        // Down and up fall in different frames, so the game sees a held finger for one frame
        // before the release. The frames after the lift let the interface react before the test
        // looks at it.
        Finger(SDL_FINGERDOWN, point);
        Frames(1);
        Finger(SDL_FINGERUP, point);
        Frames(SettleFrames);
    }
    void TapOn(std::string_view path) { TapAt(PointOf(path)); }

    void SwipeFrom(Vec2 from, Vec2 to)
    {
        constexpr int Steps = 8;
        Finger(SDL_FINGERDOWN, from);
        Frames(1);
        for (int step = 1; step <= Steps; ++step)
        {
            // A swipe of 200 pixels moves 25 a frame. The eighth motion lands exactly on the end
            // point, so the lift adds no jump.
            Finger(SDL_FINGERMOTION, Lerp(from, to, static_cast<float>(step) / Steps));
            Frames(1);
        }
        Finger(SDL_FINGERUP, to);
        Frames(SettleFrames);
    }

    // Members are built in this order, and it matters: the platform takes the window, and StartHud
    // runs only once both exist.
    Window window{{.size = Size, .offscreen = true}};
    const std::unique_ptr<Platform> windowPlatform = WindowPlatform::Create(window, true);
    GameManager& run = StartHud();
};

TEST_F(WindowTouchTest, AFingerRecruitsDeploysUpgradesSellsAndRunsTheBattleHud)
{
    ASSERT_TRUE(Platform::Get().IsMobile());
    TapOn("OpenRecruit");
    ASSERT_NE(Find("RuntimeRecruit"), nullptr);
    Frames(SettleFrames);
    const HeroType type = World::Get().FindFirst<VelmoorSentrelRecruitView>()->Candidates()[1];
    TapOn(RecruitCardKey(RecruitCardMode::Overview, type));
    TapOn("RecruitButton");
    ASSERT_THAT(run.PendingHeroes(), testing::ElementsAre(type));

    // Deploying is one drag from the hero's card to the slot. Both points are worked out before
    // the finger goes down.
    SwipeFrom(PointOf(fmt::format("Deploy_{}_0", ToString(type))), ScreenPointOf(SlotA));
    ASSERT_EQ(run.Heroes().size(), 1u);
    HeroUnit& hero = *run.Heroes()[0];
    // The selection is cleared first, so that the tap on the slot has to select the hero by
    // itself.
    TapOn("CloseSelectedHero");
    EXPECT_EQ(run.SelectedHero(), nullptr);
    TapAt(ScreenPointOf(SlotA));
    EXPECT_EQ(run.SelectedHero(), &hero);
    SetGold(1000);
    TapOn("UpgradeButton");
    EXPECT_EQ(hero.level, 2);
    TapOn("SellButton");
    EXPECT_TRUE(run.Heroes().empty());

    TapOn("BattleSpeed");
    EXPECT_EQ(TextOf("BattleSpeed"), "X2");
    TapOn("BattlePause");
    EXPECT_EQ(Clock::Get().TimeScale(), 0.0f);
    TapAt(PointOf(GetText("继续", "BattlePause")));
    // Continuing brings back the speed chosen before the pause, 2, and not the normal 1.
    EXPECT_EQ(Clock::Get().TimeScale(), 2.0f);

    const Vec3 before = Camera::Main()->Object().Position();
    SwipeFrom(PointOf("Minimap"), PointOf("Minimap") + Vec2(200, 0));
    EXPECT_GT(Camera::Main()->Object().Position().x, before.x + 0.5f);

    TapOn("SettingsButton");
    EXPECT_TRUE(run.IsBattlePaused());
    TapOn("MasterVolume");
    EXPECT_NEAR(SoundListener::Get().MasterVolume(), 0.5f, 0.01f);
    TapOn("ResumeBattle");
    EXPECT_FALSE(run.IsBattlePaused());

    // Retry replaces the GameManager, so a handle is kept to see the old one die. The fixture's
    // run reference must not be used after that tap.
    const Handle<GameManager> firstRun = run;
    run.Systems().ending.Defeat(RunDefeatReason::MonsterPressure);
    Frames(SettleFrames);
    EXPECT_EQ(TextOf("ResultText"), "怪物压力达到上限");
    TapOn("Retry");
    EXPECT_FALSE(firstRun);
    EXPECT_NE(GameManager::Instance(), nullptr);
}

} // namespace
} // namespace Keepstone
