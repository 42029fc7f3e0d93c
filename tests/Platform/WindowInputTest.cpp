/*
 * Feeds touch and mouse events through SDL's queue and checks what they do to the camera and the
 * selected hero in a running battle. The helpers only queue events; nothing reaches the game until
 * Frame pumps the window into the input and steps once. Tests therefore choose which events share
 * a frame by where they call Frame. Positions are window pixels from the top left, and WorldUnder
 * turns them into world points for comparison.
 */
#include "Engine/Render/Camera.h"
#include "Game/Run/GameManager.h"
#include "Game/Run/RunSystems.h"
#include "Platform/Window.h"
#include "Platform/WindowPlatform.h"
#include "Support/BattleTest.h"
#include "Support/SdlFinger.h"

#include <SDL.h>

namespace Keepstone
{
namespace
{

/// The battle in a real window without a display, fed through SDL's own event queue as a phone's screen or a desktop's
/// mouse would feed it.
class WindowInputTest : public BattleTest
{
public:
    static constexpr Vec2i Size{1280, 720};
    static constexpr SDL_TouchID Screen = 1;

    WindowInputTest()
    {
        // Starts from default camera settings and a known view: 6 units above and below the centre
        // over 720 pixels make a pixel 1/60 of a unit.
        run.Systems().world.settings.camera = {};
        camera.orthographicSize = 6.0f;
        camera.Object().SetPosition({0, 0, -10});
        run.SetLegacyGuiEnabled(false);
        Frame();
    }

    /// Pumps what SDL has queued into the engine and takes one frame.
    void Frame()
    {
        window.PumpEvents(Input::Get());
        Step();
    }

    /// Points are window pixels from the top left, as SDL gives them.
    void Finger(Uint32 type, SDL_FingerID finger, Vec2 point) { PushFinger(type, Screen, finger, point / Vec2(Size)); }

    void SwipeFinger(Vec2 from, Vec2 to)
    {
        constexpr int Steps = 6;
        Finger(SDL_FINGERDOWN, 0, from);
        Frame();
        for (int step = 1; step <= Steps; ++step)
        {
            Finger(SDL_FINGERMOTION, 0, Lerp(from, to, static_cast<float>(step) / Steps));
            Frame();
        }
        Finger(SDL_FINGERUP, 0, to);
        Frame();
        // The frame before handles the release; this one runs with no finger down.
        Frame();
    }

    static void MouseMove(Vec2 point)
    {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = static_cast<Sint32>(point.x);
        event.motion.y = static_cast<Sint32>(point.y);
        SDL_PushEvent(&event);
    }

    static void MouseButton(Uint8 button, bool down, Vec2 point)
    {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = button;
        event.button.x = static_cast<Sint32>(point.x);
        event.button.y = static_cast<Sint32>(point.y);
        SDL_PushEvent(&event);
    }

    static void Wheel(float notches)
    {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        // The whole-number field loses any fraction of a notch, which only preciseY keeps: 0.5
        // arrives as 0 and 0.5.
        event.wheel.y = static_cast<Sint32>(notches);
        event.wheel.preciseY = notches;
        SDL_PushEvent(&event);
    }

    /// Where a window pixel from the top left shows the world.
    Vec2 WorldUnder(Vec2 point) const
    {
        // The camera counts y from the bottom row, so window row 0 becomes 719 and row 360 becomes
        // 359.
        return camera.ScreenToWorld({point.x, static_cast<float>(Size.y) - 1.0f - point.y});
    }

    Vec2 View() const { return camera.Object().Position(); }

    Window window{{.size = Size, .offscreen = true}};
    const std::unique_ptr<Platform> windowPlatform = WindowPlatform::Create(window, false);
    // Has to come before the camera below, which is looked up in the scene that this call starts.
    GameManager& run = StartOpenField();
    Camera& camera = *Camera::Main();
};

TEST_F(WindowInputTest, TouchesTapPanAndPinch)
{
    const Vec2 middle(640, 360);
    HeroUnit& hero = DeployHero(HeroType::Vera, WorldUnder(middle));
    Finger(SDL_FINGERDOWN, 7, middle);
    Frame();
    Finger(SDL_FINGERUP, 7, middle);
    Frame();
    Frame();
    EXPECT_EQ(run.SelectedHero(), &hero) << "a tap selects what is under it";
    EXPECT_EQ(View(), Vec2(0, 0));

    // The finger goes 200 pixels right and 100 up, so the view has to go about 3.33 units left and
    // 1.67 down. The tolerance of 0.05 is three pixels.
    const Vec2 grabbed = WorldUnder({300, 400});
    SwipeFinger({300, 400}, {500, 300});
    EXPECT_LT(Distance(WorldUnder({500, 300}), grabbed), 0.05f) << "a swipe keeps the map under the finger";
    EXPECT_EQ(run.SelectedHero(), &hero) << "a swipe is no tap";

    // The gap grows from 200 to 320 pixels, 1.6 times, and 8 / 1.6 = 5. Both fingers move by the
    // same amount, so their middle stays at (640, 360).
    camera.orthographicSize = 8.0f;
    Finger(SDL_FINGERDOWN, 3, {540, 360});
    Finger(SDL_FINGERDOWN, 9, {740, 360});
    Frame();
    Finger(SDL_FINGERMOTION, 3, {480, 360});
    Finger(SDL_FINGERMOTION, 9, {800, 360});
    Frame();
    EXPECT_NEAR(camera.orthographicSize, 5.0f, 0.01f) << "fingers 1.6 times as far apart show 1.6 times less";
    Finger(SDL_FINGERUP, 3, {480, 360});
    Finger(SDL_FINGERUP, 9, {800, 360});
    Frame();
}

TEST_F(WindowInputTest, TheMouseZoomsDragsAndPansAtTheEdge)
{
    MouseMove({2, 2});
    Frame();
    // No new event is queued here: the pointer counts as resting in the corner until it is moved.
    StepSeconds(0.25f);
    EXPECT_LT(View().x, -1.5f) << "the top left corner pans left";
    EXPECT_GT(View().y, 1.5f) << "and up";

    const Vec2 pointer(400, 300);
    MouseMove(pointer);
    Frame();
    const Vec2 held = WorldUnder(pointer);
    Wheel(1.0f);
    Frame();
    EXPECT_FLOAT_EQ(camera.orthographicSize, 4.8f) << "the wheel zooms in";
    EXPECT_LT(Distance(WorldUnder(pointer), held), 0.05f) << "about the pointer";

    // A pixel is 0.1 of a mouse axis, and the drag speed 0.2 units an axis.
    const Vec2 view = View();
    // The pointer goes 50 pixels right and 25 up: 50 * 0.1 * 0.2 = 1 and 25 * 0.1 * 0.2 = 0.5, and
    // the view moves the opposite way. Unlike the swipe, this does not follow the zoom: at a size
    // of 4.8 a pixel shows only about 0.013 units but drags 0.02.
    MouseButton(SDL_BUTTON_RIGHT, true, pointer);
    Frame();
    MouseMove({450, 275});
    Frame();
    MouseButton(SDL_BUTTON_RIGHT, false, {450, 275});
    Frame();
    EXPECT_LT(Distance(View(), view + Vec2(-1.0f, -0.5f)), 0.05f) << "the right button drags the map along";
}

} // namespace
} // namespace Keepstone
