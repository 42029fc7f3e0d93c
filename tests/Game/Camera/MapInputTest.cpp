/*
 * Feeds touches, mouse and wheel input through the real input path and checks what they do to the
 * map view, the selected hero and a hero being dragged to a slot. Input is posted first and takes
 * effect when a frame is stepped, which is why some checks need an extra Step. Most expected
 * positions follow from the scale of 90 pixels to a unit, which changes with the camera's size.
 */
#include "Engine/Render/Camera.h"
#include "Engine/Widgets/ImageWidget.h"
#include "Engine/Widgets/WidgetCanvas.h"
#include "Engine/Widgets/WidgetEventSystem.h"
#include "Game/Camera/BoundedMapCamera2D.h"
#include "Game/Run/RunFixture.h"
#include "Map/TowerSlot.h"

namespace Keepstone
{
namespace
{

using enum TouchPhase;

MATCHER_P(IsNear, expected, "")
{
    // In world units, so about 2.7 pixels at the starting scale.
    constexpr float Tolerance = 0.03f;
    return Distance(Vec2(arg), Vec2(expected)) <= Tolerance;
}

/// A 1920 x 1080 screen at 90 pixels a unit, with a widget over its right edge.
class MapInputTest : public RunFixture
{
public:
    static constexpr Vec2 Middle{960.0f, 540.0f};
    static constexpr Vec2 OnWidget{1800.0f, 540.0f};
    static constexpr float PixelsPerUnit = 90.0f;

    MapInputTest()
    {
        TheWorld().settings.camera = {};
        // The size is half the visible height, so 1080 pixels show 12 units, or 90 pixels each.
        camera.orthographicSize = 6.0f;
        camera.Object().SetPosition({0, 0, -10});
        run.SetLegacyGuiEnabled(false);

        WidgetRect& canvas = WidgetRect::Of(SceneObject::Create("Canvas"));
        canvas.Object().Add<WidgetCanvas>();
        canvas.Object().Add<WidgetEventSystem>();
        WidgetRect& panel = canvas.CreateChild("Panel");
        panel.Stretch();
        // The panel covers the screen from x = 1728 on, so OnWidget at 1800 is on it and Middle is
        // not.
        panel.anchorMin.x = 0.9f;
        panel.Object().Add<ImageWidget>();
        Step();
    }

    // Posts all the touches before one step, so they belong to the same frame.
    void Fingers(std::initializer_list<Touch> touches)
    {
        for (const Touch& touch : touches)
            Input::Get().PostTouch(touch.fingerId, touch.phase, touch.position);
        Step();
    }

    Vec2 View() const { return camera.Object().Position(); }

    // Members are initialised in this order, so the field has been started before the main camera
    // is looked up.
    GameManager& run = StartOpenField();
    Camera& camera = *Camera::Main();
};

TEST_F(MapInputTest, AFingerTapsBelowTheThresholdAndPansFromIt)
{
    HeroUnit& hero = DeployHero(HeroType::Vera, {0, 0});
    Fingers({{0, Middle, Began}});
    // Twelve pixels are still within a tap, so the release selects the hero and the view stays
    // put.
    Fingers({{0, Middle + Vec2(12, 0), Moved}});
    EXPECT_EQ(run.SelectedHero(), nullptr) << "the emulated mouse press must not click";
    Fingers({{0, Middle + Vec2(12, 0), Ended}});
    Step();
    EXPECT_EQ(run.SelectedHero(), &hero);
    EXPECT_EQ(View(), Vec2(0, 0));

    // The map follows the finger, so the view goes the other way: (180, 90) pixels become (-2, -1)
    // units. A pan keeps the selection, while the tap on empty ground below clears it.
    DragFinger({300, 300}, {480, 390});
    EXPECT_THAT(View(), IsNear(Vec2(-2, -1)));
    EXPECT_EQ(run.SelectedHero(), &hero);

    Tap({300, 300});
    EXPECT_EQ(run.SelectedHero(), nullptr);
}

TEST_F(MapInputTest, APinchKeepsTheMapUnderTheFingersAndTheLastOnePansWithoutAJump)
{
    run.SetSelectedHero(&DeployHero(HeroType::Vera, FarAway));
    // The world point halfway between the two fingers, which has to stay under their midpoint as
    // it moves to (700, 500).
    const Vec2 held = camera.ScreenToWorld({600, 400});
    Fingers({{0, {500, 400}, Began}, {1, {700, 400}, Began}});
    Fingers({{0, {580, 500}, Moved}, {1, {820, 500}, Moved}});
    // The fingers spread from 200 to 240 pixels, so the size becomes 6 x 200 / 240 = 5.
    EXPECT_FLOAT_EQ(camera.orthographicSize, 5.0f);
    EXPECT_THAT(camera.ScreenToWorld({700, 500}), IsNear(held));

    const Vec2 view = View();
    Fingers({{0, {580, 500}, Ended}});
    Step();
    // At size 5 a unit is 108 pixels, so going from 820 to 928 pans by exactly one. The lifted
    // finger must not cause a jump, and the last release must not count as a tap that clears the
    // selection.
    Fingers({{1, {928, 500}, Moved}});
    EXPECT_THAT(View(), IsNear(view - Vec2(1, 0)));
    Fingers({{1, {928, 500}, Ended}});
    EXPECT_NE(run.SelectedHero(), nullptr);

    Step();
    // Closing from 1400 to 20 pixels would ask for a far larger size, which stops at 9.
    Fingers({{0, {100, 400}, Began}, {1, {1500, 400}, Began}});
    Fingers({{0, {790, 400}, Moved}, {1, {810, 400}, Moved}});
    EXPECT_EQ(camera.orthographicSize, 9.0f);
}

TEST_F(MapInputTest, ABlockedSequenceStaysDeadUntilEveryFingerHasLifted)
{
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"begun on a widget", [&] { Fingers({{0, OnWidget, Began}}); }},
        {"second finger on a widget",
         [&] {
             Fingers({{0, Middle, Began}});
             Fingers({{1, OnWidget, Began}});
             Fingers({{1, OnWidget, Ended}});
         }},
        {"three fingers",
         [&] {
             Fingers({{0, Middle, Began}});
             Fingers({{1, {100, 100}, Began}, {2, {200, 200}, Began}});
             Fingers({{1, {100, 100}, Ended}, {2, {200, 200}, Ended}});
         }},
        {"a shop that opened and closed",
         [&] {
             Fingers({{0, Middle, Began}});
             run.ToggleShop();
             Step();
             run.ToggleShop();
         }},
        {"a new viewport",
         [&] {
             Fingers({{0, Middle, Began}});
             run.ApplyBattleSafeViewport({0.05f, 0.0f, 0.95f, 1.0f});
         }},
    };
    // Every case leaves finger 0 down. Its 200 pixel move would pan more than 2 units if the
    // sequence were still alive, and lifting it lets the next case start afresh.
    for (const auto& [name, block] : cases)
    {
        block();
        Fingers({{0, {700, 300}, Moved}});
        Fingers({{0, {500, 300}, Moved}});
        Fingers({{0, {500, 300}, Ended}});
        Step();
        EXPECT_EQ(View(), Vec2(0, 0)) << name;
    }

    run.ToggleBattlePause();
    DragFinger({700, 300}, {500, 300});
    EXPECT_GT(View().x, 1.0f) << "the player's own pause leaves the map free";
}

TEST_F(MapInputTest, TheWheelZoomsAboutThePointerAndTheRightButtonDrags)
{
    MoveMouse(OnWidget);
    // The pointer is over the widget, so the wheel leaves the map's zoom alone.
    Input::Get().PostWheel(1.0f);
    Step();
    EXPECT_EQ(camera.orthographicSize, 6.0f);

    const Vec2 held = camera.ScreenToWorld({300, 200});
    MoveMouse({300, 200});
    Input::Get().PostWheel(1.0f);
    Step();
    // One notch multiplies the size by 0.8, and the world point under the pointer stays where it
    // was.
    EXPECT_FLOAT_EQ(camera.orthographicSize, 4.8f);
    EXPECT_THAT(camera.ScreenToWorld({300, 200}), IsNear(held));

    const Vec2 view = View();
    Input::Get().PostMouseButton(MouseButton::Right, true);
    Step();
    MoveMouse({400, 150});
    // The right button doesn't hold the map under the pointer: 100 pixels move the view 2 units,
    // though at this zoom they span only about 0.89.
    EXPECT_THAT(View(), IsNear(view + Vec2(-2, 1)));
}

TEST_F(MapInputTest, TheScreensEdgePansOnAFocusedDesktopUpToTheMapsEdge)
{
    // The pointer reaches the corner while the platform is Android, and then the desktop lacks
    // focus, so neither may pan.
    platform.kind = PlatformKind::Android;
    MoveMouse({5, 5});
    platform.kind = PlatformKind::Desktop;
    platform.focused = false;
    StepSeconds(1);
    EXPECT_EQ(View(), Vec2(0, 0));

    TheWorld().settings.camera.stabilizeMapSpriteSampling = false;
    platform.focused = true;
    StepSeconds(0.25f);
    // Three units in a quarter of a second along the normalised diagonal, so a corner is no faster
    // than an edge.
    EXPECT_THAT(View(), IsNear(Normalized(Vec2(-1, -1)) * 3.0f));
    StepSeconds(5);
    // The limit holds for the corner of the view, not for its centre.
    EXPECT_THAT(camera.WorldView().Min(), IsNear(run.MapMin()));
}

TEST_F(MapInputTest, TheViewSnapsToPixelsAndIsCentredWhereItDoesNotFit)
{
    run.SetCameraFromMapNormalized({0.5123f, 0.4871f});
    EXPECT_NEAR(std::remainder(View().x * PixelsPerUnit, 1.0f), 0.0f, 0.001f);
    EXPECT_NEAR(std::remainder(View().y * PixelsPerUnit, 1.0f), 0.0f, 0.001f);

    // 9000 pixels show 100 units, wider than the map, so x is centred. The height still fits, so
    // the out-of-range 3.0 is clamped to half a view, 6 units, below the top.
    platform.screenSize = {9000, 1080};
    run.SetCameraFromMapNormalized({-3.0f, 3.0f});
    EXPECT_THAT(View(), IsNear(Vec2((run.MapMin().x + run.MapMax().x) / 2.0f, run.MapMax().y - 6.0f)));
}

TEST_F(MapInputTest, TheFallbackHudKeepsItsClicksAndItsMinimapMovesTheView)
{
    run.SetLegacyGuiEnabled(true);
    run.SetSelectedHero(&DeployHero(HeroType::Vera, FarAway));
    Click({100, 1000});
    DragMouse({110, 80}, {400, 400});
    EXPECT_NE(run.SelectedHero(), nullptr);
    EXPECT_THAT(camera.WorldView().Max(), IsNear(run.MapMax()));
}

TEST_F(MapInputTest, ADroppedHeroTakesAFreeSlotUnderOrNearThePointer)
{
    TheWorld().battlefield.GenerateSlotsFromArea({-1, -1, 4, 2}, 2.0f);
    Step();
    // Tries one drop and returns how many heroes stand on the field, so an unchanged number means
    // that the drop was refused.
    const auto drop = [&](Vec2 screenPoint) {
        run.BeginHeroDrag(HeroType::Vera, true);
        EXPECT_TRUE(run.SlotsVisible());
        run.CompleteHeroDrag(screenPoint, 0);
        EXPECT_FALSE(run.SlotsVisible());
        return run.Heroes().size();
    };
    SetGold(1000);
    run.BuyHero(HeroType::Vera);
    run.BuyHero(HeroType::Vera);

    // The slots lie at x = 0 and x = 2, so this point is 1 unit from both.
    EXPECT_EQ(run.FindDropSlot(ScreenPointOf({1, 0})), run.Slots()[1].Get()) << "the later of equally near slots";
    // From straight above the slot 1.4 units are too far and 1.3 are near enough.
    EXPECT_EQ(drop(ScreenPointOf({0, 1.4f})), 0u);
    EXPECT_EQ(drop(ScreenPointOf({0, 1.3f})), 1u);

    // Puts the free slot at x = 2 exactly under the widget: (1800 - 960) / 90 is 9.33 units right
    // of the view's centre. The drop still fails, so it is the widget that refuses it.
    camera.Object().SetPosition({2.0f - (OnWidget.x - Middle.x) / PixelsPerUnit, 0, -10});
    EXPECT_EQ(drop(OnWidget), 1u);
    camera.Object().SetPosition({0, 0, -10});
    // The nearer slot is taken, and the free one is 1.25 units away, still within reach.
    EXPECT_EQ(drop(ScreenPointOf({0.75f, 0})), 2u) << "from an occupied slot to its free neighbour";
}

TEST_F(MapInputTest, ADragEndsWithoutPlacingWhenTheGameIsInterrupted)
{
    run.BuyHero(HeroType::Vera);
    run.ApplyBattleSafeViewport(camera.viewport);
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"rotation", [&] { run.ApplyBattleSafeViewport({0.1f, 0.0f, 0.9f, 1.0f}); }},
        {"focus", [&] { platform.focused = false; }},
        {"background", [&] { platform.paused = true; }},
        {"menu", [&] { run.SetBattleMenuOpen(true); }},
    };
    for (const auto& [name, interrupt] : interruptions)
    {
        run.BeginHeroDrag(HeroType::Vera, true);
        // Applying the viewport already in force is no change and must not end the drag.
        run.ApplyBattleSafeViewport(camera.viewport);
        ASSERT_TRUE(run.IsDraggingHero()) << name;
        interrupt();
        Step();
        EXPECT_FALSE(run.IsDraggingHero() || run.SlotsVisible()) << name;
    }
    // A cancelled drag costs nothing: the hero is still waiting to be placed.
    EXPECT_EQ(run.PendingHeroes().size(), 1u);
}

TEST_F(MapInputTest, TheMousesReleaseEndsOnlyADragThatNoWidgetOwns)
{
    run.BuyHero(HeroType::Vera);
    TheWorld().battlefield.GenerateSlotsFromArea({2, 2, 2, 2}, 2.0f);
    const Vec2 slot = ScreenPointOf({3, 3});
    // With true the drag belongs to a widget, so the mouse's release on a slot doesn't end it.
    // With false, below, the same click places the hero.
    run.BeginHeroDrag(HeroType::Vera, true);
    Click(slot);
    EXPECT_TRUE(run.IsDraggingHero());

    run.CancelHeroDrag();
    run.BeginHeroDrag(HeroType::Vera, false);
    Click(slot);
    EXPECT_EQ(run.Heroes().size(), 1u);
}

TEST_F(MapInputTest, TheStandaloneCameraActsOnlyWithoutARun)
{
    BoundedMapCamera2D& bounded = camera.Object().GetOrAdd<BoundedMapCamera2D>();
    // The corners are given the wrong way round and get sorted.
    bounded.Configure({15, 5}, {-15, -5});
    EXPECT_EQ(bounded.MapMin(), Vec2(-15, -5));
    DragFinger(Middle, Middle - Vec2(0, 180));
    // 180 pixels give 2 units; if both cameras acted on the drag it would be 4.
    EXPECT_THAT(View(), IsNear(Vec2(0, 2)));

    run.SetEnabled(false);
    DragFinger(OnWidget, Middle);
    // The drag began on the widget and doesn't pan. The view returns to y = 0 because the bounds
    // are 10 units high and the view is 12, so it is centred. For the same reason the next drag
    // moves it only along x.
    EXPECT_THAT(View(), IsNear(Vec2(0, 0)));
    DragFinger(Middle, Middle - Vec2(180, 180));
    EXPECT_THAT(View(), IsNear(Vec2(2, 0)));
}

} // namespace
} // namespace Keepstone
