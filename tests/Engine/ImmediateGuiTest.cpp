/*
 * Works a button, a toggle and a slider with the mouse and a finger, and checks what they leave in
 * the component's fields. OnGui passes the fields in and stores the results, so a test sets flags
 * between pointer actions and reads the outcome afterwards.
 */
#include "Engine/Widgets/ImmediateGui.h"

#include "Support/EngineTest.h"
#include "driver/OnScreen.h"

namespace Keepstone
{
namespace
{

using namespace OnScreen;

struct Controls final : ImmediateGuiComponent
{
    void OnGui(ImmediateGui& gui) override
    {
        // Every length below is doubled on screen, and y runs down from the top. The button's
        // centre (60, 20) becomes (120, 40), which is y 1040 when counted from the bottom of a
        // 1080 high screen.
        gui.SetScale(2);
        clicks += gui.Button({10, 10, 100, 20}, "Button", enabled) ? 1 : 0;
        checked = gui.Toggle({10, 40, 100, 20}, checked, "Toggle");
        value = gui.Slider({10, 70, 112, 20}, value, 0, 100);
        // The box comes after the button and covers it, so it takes the clicks meant for the
        // button.
        if (covered)
            gui.Box({0, 0, 200, 35});
    }

    int clicks = 0;
    bool enabled = true;
    bool covered = false;
    bool checked = false;
    float value = 0;
};

class ImmediateGuiTest : public EngineTest
{
protected:
    // Members are initialised before this body runs, so the step already shows the controls and
    // PointOf can find their texts.
    ImmediateGuiTest() { Step(); }

    Controls& controls = SceneObject::Create("Controls").Add<Controls>();
};

TEST_F(ImmediateGuiTest, ButtonNeedsAWholeClickOnItself)
{
    const Vec2 button = PointOf(GetText("Button"));
    EXPECT_EQ(button, Vec2(120, 1040));
    Click(button);
    Tap(button);
    EXPECT_EQ(controls.clicks, 2);

    // A press that is released elsewhere and a release that began elsewhere both count for
    // nothing, so clicks stays at 2.
    DragMouse(button, {900, 500});
    DragMouse({900, 500}, button);
    controls.enabled = false;
    Click(button);
    controls.enabled = controls.covered = true;
    Click(button);
    EXPECT_EQ(controls.clicks, 2);

    controls.SetEnabled(false);
    EXPECT_EQ(FindText("Button"), nullptr);
}

TEST_F(ImmediateGuiTest, ToggleFlipsAndSliderFollowsADragBeyondItself)
{
    Click(PointOf(GetText("Toggle")));
    EXPECT_TRUE(controls.checked);

    // The pointer ends at y 300, far below the slider, and still sets the value by its x. Moving
    // on with the button up changes nothing.
    DragMouse({40, 920}, {82, 300});
    EXPECT_FLOAT_EQ(controls.value, 25);
    MoveMouse({200, 920});
    EXPECT_FLOAT_EQ(controls.value, 25);
}

} // namespace
} // namespace Keepstone
