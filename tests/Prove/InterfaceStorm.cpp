// A storm of random mouse, touch, back-key, focus, pause and resize events through the menu, the battle and its
// result, in each of the HUD's three forms, on a desktop and on a phone. Afterwards a short scripted sequence must be
// able to leave whatever the storm left open: resume, close every panel, let go of every drag.
//
// PROVE_UI_EVENTS (20000) events a form, from PROVE_UI_SEED (1); a failure names the seed and the event to replay.
#include "Engine/Widgets/ButtonWidget.h"
#include "Game/Run/RunSystems.h"
#include "UI/Hud/HudTest.h"
#include "UI/Menu/VelmoorSentrelMainMenu.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdlib>
#include <random>

namespace Keepstone
{
namespace
{

// The numeric value goes into the random seed, so reordering the forms changes the storm that a
// given seed replays.
enum class HudForm
{
    CodeBuilt, ///< The code-built HUD with the run shop.
    BuiltIn,   ///< The built-in overlays, without the run shop's pages.
    Immediate, ///< The immediate-mode HUD, without the shop's deployment tag.
};

struct StormSetup
{
    HudForm form;
    bool phone;
    std::string_view name;
};

// A variable that is set but holds no number gives 0, not the default, since atoi finds nothing to
// read; only an unset one gives `otherwise`.
int Setting(const char* name, int otherwise)
{
    const char* value = std::getenv(name);
    return value != nullptr ? std::atoi(value) : otherwise;
}

constexpr int Fingers = 4;
// 1/60 stands twice, so two picks in seven are an ordinary frame. The others include a frame in
// which no time passes and a quarter-second hitch.
constexpr float FrameTimes[] = {0.0f, 1.0f / 144, 1.0f / 60, 1.0f / 60, 1.0f / 30, 1.0f / 10, 0.25f};
constexpr Vec2i OddSizes[] = {{0, 0}, {0, 720}, {1280, 0}, {1, 1}, {64, 36}, {320, 240}, {720, 1280}, {3840, 2160}};

class InterfaceStorm : public HudTest, public testing::WithParamInterface<StormSetup>
{
protected:
    InterfaceStorm()
    {
        if (GetParam().phone)
            UsePhone();
        // Read only after UsePhone, so that the size Recover restores is the one the chosen
        // platform starts with.
        normalSize = platform.screenSize;
        switch (GetParam().form)
        {
        case HudForm::CodeBuilt:
            break;
        case HudForm::BuiltIn:
            RemoveRunShop();
            break;
        case HudForm::Immediate:
            files.RemoveField("UI/VelmoorSentrelShopPages", "DeploymentTag");
            log.ExpectError("Missing shared DeploymentTag prefab reference.");
            break;
        }
        seed = static_cast<uint64_t>(Setting("PROVE_UI_SEED", 1));
        // The form gives 0, 2 or 4 and the phone adds 1, so the offset stays below 8 and no two
        // setups or seeds share a stream. Seed 1 with Immediate on a phone gives 8 + 4 + 1 = 13.
        random.seed(seed * 8 + static_cast<uint64_t>(GetParam().form) * 2 + (GetParam().phone ? 1 : 0));
    }

    // Gives 0 to below - 1, both included, so `below` must be at least 1; AnyPoint checks for an
    // empty list before it rolls for a widget.
    int Roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); }
    float Between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }
    bool Chance(float p) { return Between(0.0f, 1.0f) < p; }

    /// Mostly on something that is shown, so that buttons are pressed; otherwise anywhere, or a little outside.
    Vec2 AnyPoint()
    {
        const Vec2 size = Vec2(platform.screenSize);
        if (Chance(0.6f))
        {
            const std::vector<WidgetRect*> shown = World::Get().Container().GetAllInChildren<WidgetRect>();
            if (!shown.empty())
            {
                const WidgetRect& widget = *shown[static_cast<size_t>(Roll(static_cast<int>(shown.size())))];
                const Rect rect = widget.ScreenRect();
                // A rect of negative width or height has its far corner before its near one.
                // Sorting them keeps low at or below high, which the distribution in Between
                // requires.
                const Vec2 low{std::min(rect.x, rect.XMax()), std::min(rect.y, rect.YMax())};
                const Vec2 high{std::max(rect.x, rect.XMax()), std::max(rect.y, rect.YMax())};
                // One infinite or NaN coordinate is enough to make the sum non-finite, so a single
                // test covers all four. The failure is not fatal: the storm goes on with the point
                // 0, 0.
                if (!std::isfinite(low.x + low.y + high.x + high.y))
                {
                    ADD_FAILURE() << widget.Object().Name() << " is at " << rect.x << ", " << rect.y << " sized "
                                  << rect.width << " by " << rect.height << " on a screen of " << platform.screenSize.x
                                  << " by " << platform.screenSize.y;
                    return {};
                }
                // The extra thousandth keeps the range from being empty for a widget without size:
                // one at x 100 of width 0 gives 100 to 100.001.
                return {Between(low.x, high.x + 1e-3f), Between(low.y, high.y + 1e-3f)};
            }
        }
        // On a screen 1280 wide, x runs from -64 to 1344, a twentieth beyond each edge.
        return {Between(-0.05f, 1.05f) * size.x, Between(-0.05f, 1.05f) * size.y};
    }

    void Frames(int count)
    {
        for (int frame = 0; frame < count; ++frame)
        {
            if (Chance(0.3f))
                StepAndDraw();
            else
                Step(1, FrameTimes[Roll(std::size(FrameTimes))]);
        }
    }

    /// One event or one whole gesture, and now and then the frames that take it in. Returns the events sent.
    int SendOne()
    {
        int sent = 1;
        Input& input = Input::Get();
        // Each branch takes the rolls from the previous limit up to its own, so its share in
        // percent is the difference: 22 for mouse moves, 40 - 22 = 18 for buttons, 72 - 45 = 27
        // for touches, and the last 6 for whole gestures. Moving one limit changes the share of
        // two neighbours.
        const int kind = Roll(100);
        if (kind < 22)
            input.PostMouseMove(AnyPoint());
        else if (kind < 40)
            input.PostMouseButton(static_cast<MouseButton>(Roll(10) < 8 ? 0 : 1 + Roll(2)), Chance(0.5f));
        else if (kind < 42)
            input.PostMouseLeave();
        else if (kind < 45)
            input.PostWheel(Between(-3.0f, 3.0f));
        else if (kind < 72)
        {
            const int finger = Roll(Fingers);
            // The phase is drawn without regard to what the finger did before, so a finger may
            // move or end without having begun, or begin twice.
            const TouchPhase phase = static_cast<TouchPhase>(Roll(5));
            // Began puts the finger down, and any phase that is not over leaves it as it was. A
            // Moved for a finger that is up therefore does not count as down, and Recover lifts
            // only the fingers marked here.
            fingerDown[finger] = phase == TouchPhase::Began || (fingerDown[finger] && !Touch{0, {}, phase}.IsOver());
            input.PostTouch(finger, phase, AnyPoint());
        }
        else if (kind < 82)
            input.PostKey(Roll(10) < 8 ? Key::Escape : static_cast<Key>(1 + Roll(2)), Chance(0.5f));
        else if (kind < 87)
            platform.focused = !platform.focused;
        else if (kind < 90)
            platform.paused = !platform.paused;
        else if (kind < 94)
            platform.screenSize = Chance(0.5f) ? normalSize : OddSizes[Roll(std::size(OddSizes))];
        else
        {
            // A whole press, drag and release, as a player makes one.
            const Vec2 from = AnyPoint(), to = AnyPoint();
            const bool finger = platform.IsMobile() && Chance(0.7f);
            // The mouse is moved to the start before the press, as a button event carries no
            // position of its own.
            finger ? input.PostTouch(0, TouchPhase::Began, from)
                   : (input.PostMouseMove(from), input.PostMouseButton(MouseButton::Left, true));
            // A frame runs before each move, so the press and every quarter of the way are taken
            // in separately. A drag from x 100 to 500 passes 200, 300 and 400.
            for (int step = 1; step <= 4; ++step)
            {
                Frames(1);
                const Vec2 at = Lerp(from, to, static_cast<float>(step) / 4);
                finger ? input.PostTouch(0, TouchPhase::Moved, at) : input.PostMouseMove(at);
            }
            finger ? input.PostTouch(0, TouchPhase::Ended, to) : input.PostMouseButton(MouseButton::Left, false);
            fingerDown[0] = false;
            // A finger sends one Began, four Moved and one Ended; the mouse sends a move, a press,
            // four moves and a release.
            sent = finger ? 6 : 7;
        }
        // In the other cases no frame runs here, so the events of several calls can pile up and
        // reach the game in the same frame.
        if (Chance(0.35f))
            Frames(1 + Roll(3));
        return sent;
    }

    static GameManager* Run() { return World::Get().FindFirst<GameManager>(); }

    /// Moves the storm on where it has stayed too long: into the battle, to its end, and out again.
    void Advance(int& eventsHere)
    {
        GameManager* run = Run();
        const std::string& scene = World::Get().ScenePath();
        // Another run, or none, means that the storm has changed places, so the count starts
        // again. A new run also gets its gold here, once.
        if (run != currentRun)
        {
            currentRun = run;
            eventsHere = 0;
            if (run != nullptr)
            {
                SetGold(5000);
                ++battles;
            }
        }
        if (scene == MainMenuScene && eventsHere > 3000)
        {
            if (auto* menu = World::Get().FindFirst<VelmoorSentrelMainMenu>(); menu != nullptr && !menu->IsLoading())
                menu->StartGame();
            // Reset even if the menu was missing or still loading, so the next attempt comes only
            // after another 3000 events.
            eventsHere = 0;
        }
        else if (run != nullptr && !run->GameOver() && eventsHere > 25000)
        {
            // This takes more than 25000 events in one run, so PROVE_UI_EVENTS must be above that
            // for a forced ending.
            run->Systems().ending.Defeat(Chance(0.5f) ? RunDefeatReason::MonsterPressure
                                                      : RunDefeatReason::BossTimeLimit);
            eventsHere = 0;
            ++endings;
        }
        else if (run != nullptr && run->GameOver() && eventsHere > 2000)
        {
            // The count is reset by a forced defeat but not by one the game reaches itself. A run
            // that was lost after 10000 events is therefore left at the next check.
            Chance(0.5f) ? run->RestartGame() : World::Get().LoadScene(MainMenuScene);
            eventsHere = 0;
        }
    }

    /// What a player does to get back to a calm battle: let go, come back to the game, press back until nothing is
    /// open, resume.
    /// What the storm left for Recover to undo.
    std::string Leftovers() const
    {
        // Must be called before Recover, which undoes what is listed here. A result reads like
        // "the battle, no focus, a finger down".
        std::string left = World::Get().ScenePath() == MainMenuScene ? "the menu" : "the battle";
        const auto add = [&](bool holds, std::string_view what) {
            if (holds)
                left += fmt::format(", {}", what);
        };
        add(!platform.focused, "no focus");
        add(platform.paused, "the app paused");
        add(platform.screenSize != normalSize,
            fmt::format("a {}x{} window", platform.screenSize.x, platform.screenSize.y));
        add(std::ranges::find(fingerDown, true) != fingerDown.end(), "a finger down");
        add(Find("SettingsOverlay") != nullptr, "its settings open");
        if (const GameManager* run = Run())
        {
            add(run->GameOver(), "the run over");
            add(run->IsShopOpen(), "the shop open");
            add(run->IsEquipmentOpen(), "the equipment open");
            add(run->IsBattleMenuOpen(), "the battle menu open");
            add(run->IsManuallyPaused(), "paused");
            add(run->IsDraggingHero(), "a hero dragged");
        }
        return left;
    }

    void Recover()
    {
        // The surroundings are put right before anything is released, so that the releases and the
        // frames after them reach a focused, running game of normal size.
        platform.focused = true;
        platform.paused = false;
        platform.screenSize = normalSize;
        Input& input = Input::Get();
        // The storm keeps no record of mouse buttons or keys, so all of them are released, pressed
        // or not.
        for (const MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle})
            input.PostMouseButton(button, false);
        for (int finger = 0; finger < Fingers; ++finger)
        {
            if (fingerDown[finger])
                input.PostTouch(finger, TouchPhase::Ended, Vec2(normalSize) * 0.5f);
        }
        for (const Key key : {Key::Escape, Key::Enter, Key::Space})
            input.PostKey(key, false);
        Step(10);

        if (World::Get().ScenePath() == MainMenuScene)
        {
            for (int press = 0; press < 4 && Find("SettingsOverlay") != nullptr; ++press)
                PressKey(Key::Escape), StepSeconds(0.3f);
            // A fatal check leaves only Recover, not the test; here it keeps StartGame from being
            // called behind open settings.
            ASSERT_EQ(Find("SettingsOverlay"), nullptr) << "the menu's settings do not close";
            World::Get().FindFirst<VelmoorSentrelMainMenu>()->StartGame();
            StepSeconds(1.0f);
        }
        ASSERT_EQ(World::Get().ScenePath(), BattleScene);
        GameManager& run = Battle();
        if (run.GameOver())
        {
            run.RestartGame();
            StepSeconds(0.5f);
        }
        const auto anyOpen = [] {
            const GameManager& battle = Battle();
            return battle.IsShopOpen() || battle.IsEquipmentOpen() || battle.IsBattleMenuOpen();
        };
        // The back key closes the HUD's panels; the immediate-mode HUD has only its buttons.
        for (int press = 0; press < 8 && anyOpen(); ++press)
        {
            // Even presses use the back key and odd ones a close button, so each way gets up to
            // four tries. If no button is found, the turn only waits.
            if (press % 2 == 0)
                PressKey(Key::Escape);
            else if (WidgetRect* close = CloseButton())
                Press(*close);
            StepSeconds(0.3f);
        }
        EXPECT_FALSE(Battle().IsShopOpen()) << "the shop does not close";
        EXPECT_FALSE(Battle().IsEquipmentOpen()) << "the equipment does not close";
        EXPECT_FALSE(Battle().IsBattleMenuOpen()) << "the battle menu does not close";
        // The call is a toggle, so it is made only when the pause is set; otherwise it would pause
        // a running battle.
        if (Battle().IsManuallyPaused())
        {
            Battle().ToggleBattlePause();
            Step();
        }
        EXPECT_FALSE(Battle().IsBattlePaused()) << "the battle stays paused";
        EXPECT_GT(Clock::Get().TimeScale(), 0.0f) << "time stays stopped";
        EXPECT_FALSE(Battle().IsDraggingHero()) << "a hero's drag outlives every pointer";
        // A time scale above zero does not yet show that time passes, so the clock is also
        // compared across half a second.
        const double before = Clock::Get().Time();
        StepSeconds(0.5f);
        EXPECT_GT(Clock::Get().Time(), before) << "the battle does not go on";
    }

    static WidgetRect* CloseButton()
    {
        for (const std::string_view path : {"ShopPanel/Close", "EquipmentPanel/Close", "ResumeBattle"})
        {
            if (WidgetRect* button = Find(path))
                return button;
        }
        // These are found by the text on screen, so a change of wording there has to be repeated
        // here.
        for (const std::string_view text : {"关闭商店", "关闭装备管理"})
        {
            if (WidgetRect* button = FindText(text))
                return button;
        }
        return nullptr;
    }

    uint64_t seed = 1;
    std::mt19937_64 random;
    Vec2i normalSize;
    std::array<bool, Fingers> fingerDown{};
    // Only compared with the run found now, never dereferenced, as the run it points to may be
    // gone.
    const GameManager* currentRun = nullptr;
    int battles = 0;
    int endings = 0;
};

TEST_P(InterfaceStorm, EveryStateCanBeLeft)
{
    const int events = Setting("PROVE_UI_EVENTS", 20000);
    SetUpGame(runtime, WithInterface);
    ASSERT_TRUE(runtime.Start(MainMenuScene));
    Step();
    int eventsHere = 0;
    int sent = 0;
    // `step` counts calls and `sent` counts events, and a gesture sends up to seven, so the total
    // may pass the limit by as many as six.
    for (int step = 0; sent < events; ++step)
    {
        SCOPED_TRACE(fmt::format("seed {}, step {}", seed, step));
        // Advance looks only every 250 steps, so its limits are passed by some events before it
        // acts.
        if (step % 250 == 0)
            Advance(eventsHere);
        const int these = SendOne();
        sent += these;
        eventsHere += these;
        if (HasFatalFailure())
            return;
    }
    const std::string left = Leftovers();
    Recover();
    fmt::print("interface: {} {} events, seed {}, {} battles, {} forced endings; left {}, and all of it undone\n",
               GetParam().name, sent, seed, battles, endings, left);
}

// The third value becomes part of the test's name, so it must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Forms, InterfaceStorm,
                         testing::Values(StormSetup{HudForm::CodeBuilt, false, "CodeBuiltByMouse"},
                                         StormSetup{HudForm::CodeBuilt, true, "CodeBuiltByTouch"},
                                         StormSetup{HudForm::BuiltIn, false, "BuiltInByMouse"},
                                         StormSetup{HudForm::BuiltIn, true, "BuiltInByTouch"},
                                         StormSetup{HudForm::Immediate, false, "ImmediateByMouse"},
                                         StormSetup{HudForm::Immediate, true, "ImmediateByTouch"}),
                         [](const auto& setup) { return std::string(setup.param.name); });

} // namespace
} // namespace Keepstone
