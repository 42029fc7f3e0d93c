/*
 * Plays touches, mouse, wheel and keys against small widget trees and checks which widget reacts
 * and in what order. Input is posted first and takes effect in the next Step, so several posts
 * before one step land in the same frame. Results come back through a shared click count, the
 * events noted by a recorder, or the state of the control itself.
 */
#include "Engine/WidgetTest.h"
#include "Engine/Widgets/ButtonWidget.h"
#include "Engine/Widgets/ClipMask.h"
#include "Engine/Widgets/ScrollBarWidget.h"
#include "Engine/Widgets/ScrollView.h"
#include "Engine/Widgets/SliderWidget.h"
#include "Engine/Widgets/ToggleWidget.h"
#include "Engine/Widgets/WidgetGroup.h"
#include "Engine/Widgets/WidgetRayCast.h"

namespace Keepstone
{
namespace
{

using testing::ElementsAre;

// Notes pointer events as words in the order they arrive, so one string comparison checks both the
// order and that nothing extra came. Each word ends in a blank, which the expected strings must
// have too.
class Recorder final : public Component, public HoverListener, public PressListener, public DragListener
{
public:
    /// The events since the last call.
    std::string Take() { return std::exchange(heard, {}); }

private:
    void PointerEntered(const PointerEvent&) override { heard += "enter "; }
    void PointerLeft(const PointerEvent&) override { heard += "leave "; }
    void PointerPressed(const PointerEvent&) override { heard += "down "; }
    void PointerReleased(const PointerEvent&) override { heard += "up "; }
    void PointerClicked(const PointerEvent&) override { heard += "click "; }
    void DragStarted(const PointerEvent&) override { heard += "drag "; }
    void DragEnded(const PointerEvent&) override { heard += "drop "; }

    std::string heard;
};

class WidgetPointerTest : public WidgetTest
{
protected:
    static constexpr Rect Area{100.0f, 100.0f, 100.0f, 100.0f};
    static constexpr Vec2 Inside{150.0f, 150.0f};
    static constexpr Vec2 Outside{600.0f, 600.0f};

    // The image gives the ray something to hit. Buttons made here share one counter, so a test
    // with two of them sees the sum of their clicks.
    ButtonWidget& AddButton(WidgetRect& parent, const Rect& area)
    {
        auto& button = AddImage(parent, area).Object().Add<ButtonWidget>();
        button.Clicked.Listen([this] { ++clicks; });
        return button;
    }

    // Each phase gets a frame of its own. Fingers with different ids can be interleaved to hold
    // several touches at once.
    void Finger(TouchPhase phase, Vec2 point, int fingerId = 0)
    {
        Input::Get().PostTouch(fingerId, phase, point);
        Step();
    }

    int clicks = 0;
};

TEST_F(WidgetPointerTest, TheRayHitsTheTopmostTargetThatIsNotHiddenFromIt)
{
    const WidgetRect& below = AddImage(screen, Area);
    // The holder is smaller than the image inside it, and the tested point lies in the part that
    // sticks out. The ray therefore reaches the image until a mask on the holder cuts that part
    // off.
    WidgetRect& holder = AddRect(screen, {100.0f, 100.0f, 20.0f, 20.0f});
    auto& top = *AddImage(holder, {0.0f, 0.0f, 100.0f, 100.0f}).Object().Get<ImageWidget>();
    const auto hitsTop = [&] {
        // Hits are listed from the top down, so the lower image has to be last whatever happens to
        // the one above it.
        EXPECT_EQ(&WidgetsAt(Inside).back()->GetRect(), &below);
        return WidgetAt(Inside) == &top;
    };

    top.SetColor(Color::Clear());
    EXPECT_TRUE(hitsTop());
    // The upper and right edges do not belong to a rect, so its maximum corner hits nothing.
    EXPECT_EQ(WidgetAt(Area.Max()), nullptr);
    top.SetEnabled(false);
    EXPECT_FALSE(hitsTop());
    top.SetEnabled(true);
    auto& mask = holder.Object().Add<ClipMask>();
    EXPECT_FALSE(hitsTop());
    // The mask is switched off so that only the group can be the reason for the next miss.
    mask.SetEnabled(false);
    holder.Object().Add<WidgetGroup>().blocksRays = false;
    EXPECT_FALSE(hitsTop());

    // A canvas made later covers an earlier one as long as no sorting order is set; order -1 then
    // puts it underneath.
    auto& other = SceneObject::Create("Other").Add<WidgetCanvas>();
    const WidgetRect& cover = AddImage(other.GetRect(), Area);
    EXPECT_EQ(&WidgetAt(Inside)->GetRect(), &cover);
    other.SetSortingOrder(-1);
    EXPECT_EQ(&WidgetAt(Inside)->GetRect(), &below);
}

TEST_F(WidgetPointerTest, GesturesReachTheNearestListenerOnceAndInOrder)
{
    WidgetRect& parent = AddRect(screen, Area);
    auto& recorder = parent.Object().Add<Recorder>();
    // The recorder's own object has no graphic. The ray hits this child, and the events go up to
    // the nearest ancestor that listens.
    AddImage(parent, {0.0f, 0.0f, 100.0f, 100.0f});

    Tap(Inside);
    EXPECT_EQ(recorder.Take(), "enter down up click leave ");
    // Nine pixels are too few to count as a drag, so the gesture still ends in a click. The longer
    // drag below gives "drag" and "drop" instead of a click.
    DragFinger(Inside, Inside + Vec2(9.0f, 0.0f));
    EXPECT_EQ(recorder.Take(), "enter down up click leave ");
    DragFinger(Inside, Outside);
    EXPECT_EQ(recorder.Take(), "enter down drag leave up drop ");

    Finger(TouchPhase::Began, Inside);
    Finger(TouchPhase::Moved, Inside + Vec2(20.0f));
    // The finger is still over the widget here, so the "leave" comes from the cancellation. A
    // cancelled touch closes its press and drag but does not click.
    Finger(TouchPhase::Canceled, Inside + Vec2(20.0f));
    EXPECT_EQ(recorder.Take(), "enter down drag leave up drop ");

    MoveMouse(Inside);
    // Press and release arrive within one frame and both must be heard. The mouse stays where it
    // is, so there is no "leave" until the widget itself moves away.
    Input::Get().PostMouseButton(MouseButton::Left, true);
    Input::Get().PostMouseButton(MouseButton::Left, false);
    Step();
    EXPECT_EQ(recorder.Take(), "enter down up click ");
    parent.anchoredPosition = Outside;
    Step();
    EXPECT_EQ(recorder.Take(), "leave ");
}

TEST_F(WidgetPointerTest, AClickHandlerMayDestroyItsObjectOrThrow)
{
    ButtonWidget& button = AddButton(screen, Area);
    auto& recorder = button.Object().Add<Recorder>();
    // Runs after the counting listener added by AddButton, so the click is counted before the
    // object goes and the exception is raised. The error has to end up in the log and not break
    // the step.
    button.Clicked.Listen([&] {
        button.Object().SetActive(false);
        button.Object().Destroy();
        throw std::runtime_error("broken handler");
    });
    std::string heard;
    // The recorder goes away together with its button, so its text is collected during the frame's
    // layout event. The handle turns false once the recorder is gone, which keeps later frames
    // from touching it.
    const Subscription late = FrameEvents::Get().Layout.Subscribe([&, alive = Handle(recorder)] {
        if (alive)
            heard += alive->Take();
    });

    log.ExpectError("broken handler");
    Click(Inside);
    Click(Inside);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(heard, "enter down up click ");
}

TEST_F(WidgetPointerTest, ALockedButtonBlocksThePointerAndFadesInUnscaledTime)
{
    AddButton(screen, Area);
    // An empty holder at the screen's corner leaves its children's coordinates unchanged, so both
    // buttons cover the same area and the locked one lies on top.
    WidgetRect& holder = AddRect(screen, {});
    ButtonWidget& top = AddButton(holder, Area);
    Step();
    Clock::Get().SetTimeScale(0.0f);
    holder.Object().Add<WidgetGroup>().interactable = false;
    Click(Inside);
    // The locked button neither clicks nor lets the pointer through to the button below.
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(top.TargetGraphic()->tint.a, 0.75f, 0.01f);
    Step(4);
    EXPECT_EQ(top.TargetGraphic()->tint, top.tints.disabled);
}

TEST_F(WidgetPointerTest, OnlyAButtonWithNavigationStaysSelectedForTheKeys)
{
    ButtonWidget& button = AddButton(screen, Area);
    Tap(Inside);
    PressKey(Key::Enter);
    PressKey(Key::Space);
    // One click comes from the tap and one from each key, because the tap leaves the button
    // selected.
    EXPECT_EQ(clicks, 3);

    button.navigation = false;
    Tap(Inside);
    PressKey(Key::Enter);
    EXPECT_EQ(clicks, 4);
    EXPECT_EQ(button.State(), ControlState::Normal);
}

TEST_F(WidgetPointerTest, ScrollingCancelsTheClickGlidesAndStopsAtTheEnds)
{
    WidgetRect& viewport = AddImage(screen, Area);
    auto& view = viewport.Object().Add<ScrollView>();
    view.sensitivity = 20.0f;
    view.content = viewport.CreateChild("Content");
    view.content->PlaceFromTopLeft({0.0f, 0.0f, 100.0f, 400.0f});
    const ButtonWidget& button = AddButton(*view.content, {0.0f, 0.0f, 100.0f, 400.0f});

    DragFinger({150.0f, 110.0f}, {150.0f, 190.0f});
    EXPECT_EQ(clicks, 0);
    EXPECT_NE(button.State(), ControlState::Pressed);
    const float released = view.Offset();
    EXPECT_GT(released, 50.0f);
    Step(5);
    // The finger is already up, so the further movement is the glide.
    EXPECT_GT(view.Offset(), released);

    view.ScrollToTop();
    MoveMouse(Inside);
    // Each notch moves 20 units, so two give 40. The 99 would overshoot and stop at 300, the
    // content height of 400 less the view's 100. The exact 40 also requires that no glide is left
    // after ScrollToTop.
    for (const auto& [notches, offset] : {std::pair(-2.0f, 40.0f), {-99.0f, 300.0f}})
    {
        Input::Get().PostWheel(notches);
        Step();
        EXPECT_EQ(view.Offset(), offset);
    }
    // Shorter content lowers the limit to 200 - 100, and the offset has to follow without any
    // scrolling.
    view.content->sizeDelta.y = 200.0f;
    Step();
    EXPECT_EQ(view.Offset(), 100.0f);

    WidgetRect& track = AddImage(screen, {300.0f, 100.0f, 10.0f, 100.0f});
    auto& bar = track.Object().Add<ScrollBarWidget>();
    bar.view = view;
    bar.handle = track.CreateChild("Handle");
    bar.handle->Stretch();
    Step();
    // Half the content is visible, so the handle is 50 long and has 50 units of travel for 100 of
    // offset. It starts at the bottom; dragging it up by 25 takes 50 off the offset and moves its
    // lower edge from 100 to 125.
    DragMouse({305.0f, 110.0f}, {305.0f, 135.0f});
    EXPECT_NEAR(view.Offset(), 50.0f, 0.01f);
    EXPECT_NEAR(bar.handle->ScreenRect().y, 125.0f, 0.01f);
}

TEST_F(WidgetPointerTest, ASliderJumpsToAPressButKeepsTheGripOnItsHandle)
{
    auto& slider = AddImage(screen, Area).Object().Add<SliderWidget>();
    slider.handle = slider.GetRect().CreateChild("Handle");
    slider.handle->sizeDelta = {20.0f, 20.0f};
    std::vector<float> values;
    slider.Changed.Listen([&values](float value) { values.push_back(value); });

    slider.SetValueSilently(7.0f);
    EXPECT_EQ(slider.Value(), 1.0f);
    Click({125.0f, 150.0f});
    Finger(TouchPhase::Began, {130.0f, 150.0f});
    Finger(TouchPhase::Moved, {133.0f, 150.0f});
    Finger(TouchPhase::Ended, {0.0f, 0.0f});
    // The first click misses the handle, so the value jumps to 25/100. The handle then spans 115
    // to 135, and the press at 130 grips it 5 right of its centre without a change; moving to 133
    // gives 128, or 0.28. The release far to the left is clamped to 0, and the silent set adds no
    // entry.
    EXPECT_THAT(values, ElementsAre(0.25f, testing::FloatEq(0.28f), 0.0f));
}

TEST_F(WidgetPointerTest, TwoFingersWorkTwoControlsAtOnce)
{
    AddButton(screen, Area);
    auto& toggle = AddImage(screen, Rect::FromCenter(Outside, Area.Size())).Object().Add<ToggleWidget>();
    toggle.checkMark = AddImage(toggle.GetRect(), {}).Object().Get<ImageWidget>();
    toggle.SetOnSilently(false);

    Finger(TouchPhase::Began, Inside, 0);
    Finger(TouchPhase::Began, Outside, 1);
    Finger(TouchPhase::Ended, Inside, 0);
    // Finger 1 is still down, so lifting finger 0 must click only the button and leave the toggle
    // off.
    EXPECT_FALSE(toggle.checkMark->IsEnabled());
    Finger(TouchPhase::Ended, Outside, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(toggle.checkMark->IsEnabled());
}

} // namespace
} // namespace Keepstone
