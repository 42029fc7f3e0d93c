/*
 * Feeds pointer events to Input and queries box colliders with rays and capsules, both in a bare
 * engine without a game. Posted events only show after a Step, so the input tests post a whole
 * gesture first and then check it frame by frame. The physics tests place boxes around exact
 * limits and query them without stepping.
 */
#include "Engine/Physics/Physics.h"
#include "Support/EngineTest.h"

#include <gmock/gmock.h>

namespace Keepstone
{
namespace
{

using InputTest = EngineTest;
using PhysicsTest = EngineTest;

TEST_F(InputTest, QuickTouchSpansTwoFramesAndReadsAsTheLeftButton)
{
    Input& input = Input::Get();
    // Both phases arrive before one step, but Began and Ended are shown in separate frames so that
    // neither is lost. The first frame therefore still reports (10, 20).
    input.PostTouch(0, TouchPhase::Began, {10, 20});
    input.PostTouch(0, TouchPhase::Ended, {11, 20});

    Step();
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
    EXPECT_TRUE(input.WasPressed(MouseButton::Left));
    EXPECT_EQ(input.MousePosition(), Vec2(10, 20));
    Step();
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(input.WasReleased(MouseButton::Left));
    Step();
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_EQ(input.MousePosition(), Vec2(960, 540)) << "the centre, so that nothing pans";
}

TEST_F(InputTest, ClickInOneFrameKeepsItsPlace)
{
    Input& input = Input::Get();
    input.PostMouseMove({100, 100});
    input.PostMouseButton(MouseButton::Left, true);
    input.PostMouseButton(MouseButton::Left, false);
    // This move comes after the click, so it is held back until the next frame and the click is
    // read at x 100. Its 50 pixels then give an axis value of 5.
    input.PostMouseMove({150, 100});

    Step();
    EXPECT_TRUE(input.WasPressed(MouseButton::Left) && input.WasReleased(MouseButton::Left));
    EXPECT_EQ(input.MousePosition(), Vec2(100, 100));
    Step();
    EXPECT_EQ(input.MouseAxes(), Vec2(5, 0));
}

BoxCollider& AddBox(const Vec3& position, float scale = 1.0f)
{
    SceneObject& object = SceneObject::Create("box");
    object.SetPosition(position);
    object.SetLocalScale(scale);
    return object.Add<BoxCollider>();
}

TEST_F(PhysicsTest, RayFindsTheNearestEnabledBoxAtItsScale)
{
    BoxCollider& small = AddBox({0, 0, 0});
    BoxCollider& large = AddBox({0, 0, 0}, 3);
    const auto hitAt = [](float x) {
        // The ray starts at z -10. The large box has its face at -1.5 and the small one at -0.5,
        // so the large one is met first. At x 1.4 only the large box, reaching to 1.5, is in the
        // way.
        const auto hit = Physics::CastRay({.origin = {x, 0, -10}});
        return hit ? hit->collider : nullptr;
    };
    EXPECT_EQ(hitAt(0), &large);
    EXPECT_EQ(hitAt(1.4f), &large);
    large.SetEnabled(false);
    EXPECT_EQ(hitAt(0), &small);
    EXPECT_EQ(hitAt(1.4f), nullptr);
}

TEST_F(PhysicsTest, CapsuleFindsBoxesWithinItsRadiusInCreationOrder)
{
    // The first box has its lower face at y 0.45, inside the radius of 0.5, and the third has its
    // own at 0.55, outside. The second begins 0.4 past the capsule's end. The last has its corner
    // 0.4 away on both axes, about 0.57 in all.
    BoxCollider& beside = AddBox({8, 0.95f, 0});
    BoxCollider& ahead = AddBox({10.9f, 0, 0});
    AddBox({5, 1.05f, 0});
    AddBox({10.9f, 0.9f, 0}); // Its corner is just past the round end.
    // Switching a box off and on must not move it to the end of the results.
    beside.SetEnabled(false);
    beside.SetEnabled(true);

    std::vector<BoxCollider*> found;
    Physics::OverlapCapsule({0, 0, 0}, {10, 0, 0}, 0.5f, found);
    EXPECT_THAT(found, testing::ElementsAre(&beside, &ahead));
}

} // namespace
} // namespace Keepstone
