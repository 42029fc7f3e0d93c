/*
 * Drives a sprite animator through a controller written as JSON into the test's file store. The
 * fixture puts a renderer and an animator on one actor, so a test sets parameters, calls Play or
 * steps time, then reads the state and frame from the animator and the mirroring and sprite from
 * the renderer. Each test takes a first step before it checks anything, and later checks build on
 * the state and time left by earlier ones.
 */
#include "Engine/Render/SpriteAnimator.h"

#include "Engine/Base/Clock.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Support/EngineTest.h"

namespace Keepstone
{
namespace
{

constexpr uint32_t Direction = SpriteAnimator::ParameterId("Direction");

class SpriteAnimatorTest : public EngineTest
{
protected:
    SpriteAnimatorTest()
    {
        // At 4 frames per second a frame lasts 0.25 s, so the three walking frames loop after 0.75
        // s. WalkLeft reuses the pictures of WalkRight and differs only by flipX and its
        // condition. Idle comes first but has no condition; Direction starts at 0, so the first
        // step ends in WalkRight.
        files.Put("Test/Walk.json", R"({
            "integers": { "Direction": 0 },
            "states": [
                { "name": "Idle", "frames": ["Art/Enemies/Infantry/down_0"] },
                { "name": "WalkRight", "framesPerSecond": 4, "when": { "parameter": "Direction", "equals": 0 },
                  "frames": ["Art/Enemies/Infantry/right_0", "Art/Enemies/Infantry/right_1", "Art/Enemies/Infantry/right_2"] },
                { "name": "WalkLeft", "framesPerSecond": 4, "flipX": true, "when": { "parameter": "Direction", "equals": 3 },
                  "frames": ["Art/Enemies/Infantry/right_0", "Art/Enemies/Infantry/right_1", "Art/Enemies/Infantry/right_2"] },
                { "name": "Once", "framesPerSecond": 4, "loop": false,
                  "frames": ["Art/Enemies/Infantry/up_0", "Art/Enemies/Infantry/up_1"] }
            ]
        })");
        renderer = &actor.Add<SpriteRenderer>();
        animator = &actor.Add<SpriteAnimator>();
        animator->controller = LoadAsset<SpriteAnimatorController>("Test/Walk");
    }

    std::string SpriteName() const { return renderer->sprite ? renderer->sprite->Name() : ""; }

    SceneObject& actor = SceneObject::Create("Actor");
    SpriteRenderer* renderer;
    SpriteAnimator* animator;
};

TEST_F(SpriteAnimatorTest, ParametersChooseTheStateAndTimePlaysItsFrames)
{
    Step();
    EXPECT_EQ(animator->CurrentState(), "WalkRight");

    // The rows run in sequence on one animator, so their order matters. Direction 7 matches no
    // condition, so WalkLeft runs on from frame 0 to frame 1 instead of restarting.
    const struct
    {
        const char* moment;
        float seconds;
        int direction;
        const char* state;
        int frame;
        bool flipped;
    } cases[] = {
        {"a quarter second in", 0.25f, 0, "WalkRight", 1, false},
        {"turned left, which starts afresh", 0.0f, 3, "WalkLeft", 0, true},
        {"round the loop", 0.75f, 3, "WalkLeft", 0, true},
        {"an unknown direction keeps the state", 0.25f, 7, "WalkLeft", 1, true},
        {"right again", 0.5f, 0, "WalkRight", 2, false},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.moment);
        animator->SetInteger(Direction, test.direction);
        // A step of 1/64 s is exact in binary, so 16 steps add up to exactly 0.25 s and reach the
        // frame boundary without rounding short of it.
        StepSeconds(test.seconds, 1.0f / 64.0f);
        EXPECT_EQ(animator->CurrentState(), std::string_view(test.state));
        EXPECT_EQ(animator->CurrentFrame(), test.frame);
        EXPECT_EQ(renderer->flipX, test.flipped);
    }
    EXPECT_EQ(animator->GetInteger(SpriteAnimator::ParameterId("Unknown")), 0);
}

TEST_F(SpriteAnimatorTest, PlayingByNameSpeedAndTheClockItFollows)
{
    Step();
    EXPECT_FALSE(animator->Play("Missing"));
    ASSERT_TRUE(animator->Play("Once", 0.5f));
    EXPECT_EQ(animator->CurrentFrame(), 1);
    // No step lies between Play and this check, so Play itself has to hand the sprite to the
    // renderer.
    EXPECT_EQ(SpriteName(), "up_1");
    StepSeconds(2.0f);
    EXPECT_EQ(animator->CurrentFrame(), 1);

    animator->Play("WalkRight");
    animator->speed = 0.0f;
    StepSeconds(1.0f);
    EXPECT_EQ(animator->CurrentFrame(), 0);

    // Stopped time holds a scaled animator; an unscaled one plays on. A hidden renderer holds it unless it always
    // animates.
    animator->speed = 1.0f;
    Clock::Get().SetTimeScale(0.0f);
    StepSeconds(0.25f, 1.0f / 64.0f);
    EXPECT_EQ(animator->CurrentFrame(), 0);
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    StepSeconds(0.25f, 1.0f / 64.0f);
    EXPECT_EQ(animator->CurrentFrame(), 1);
    renderer->forcedOff = true;
    StepSeconds(0.25f, 1.0f / 64.0f);
    EXPECT_EQ(animator->CurrentFrame(), 1);
    animator->culling = AnimatorCulling::AlwaysAnimate;
    StepSeconds(0.25f, 1.0f / 64.0f);
    // The time spent hidden is lost, not made up: frame 1 moves on to 2, whereas catching up on
    // both quarter seconds would wrap round to 0.
    EXPECT_EQ(animator->CurrentFrame(), 2);
}

} // namespace
} // namespace Keepstone
