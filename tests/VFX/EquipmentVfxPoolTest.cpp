/*
 * Tests how equipment clips are spawned, posed, reused and limited by their pool. A clip takes its
 * age from the context and time passed to Spawn and Update, not from the frames of the world, and
 * callers hold it by a handle that dies when the clip ends or is released. Opacity and frame
 * choice are tested on bare layers, the pool with one small clip written as JSON, and the preview
 * player last.
 */
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/TexturePage.h"
#include "Support/EngineTest.h"
#include "VFX/Equipment/EquipmentVfxPlayer.h"
#include "VFX/VfxSetup.h"
#include "driver/ShownClips.h"

namespace Keepstone
{
namespace
{

// The second layer names no sprite, so playing this clip also shows that a layer with nothing to
// draw does no harm.
constexpr const char* Clip = R"({
  "components": { "EquipmentVfxClip": { "duration": 1,
    "layers": [{ "sprite": "Layer", "lifetime": 1, "velocity": [2, 0], "erosionEnd": 0.5 }, { "erosionEnd": 1 }],
    "beamLayers": [{ "line": "Main" }, { "line": "Fork", "branchReach": 0.3 }] } },
  "children": [
    { "name": "Layer", "components": { "SpriteRenderer": { "color": [1, 0.5, 1, 1] } } },
    { "name": "Main", "components": { "LineRenderer": {} } },
    { "name": "Fork", "components": { "LineRenderer": {} } },
    { "name": "Spray", "components": { "ParticleSystem": { "emission": { "bursts": [{ "count": 2 }] } } } }
  ]})";

class EquipmentVfxPoolTest : public EngineTest
{
public:
    EquipmentVfxPoolTest()
    {
        RegisterVfxComponents();
        files.Put("Clip.json", Clip);
    }

    // The handle must be alive and the child must have the component, as neither is checked.
    template <typename T>
    static T& PartOf(EquipmentVfxHandle effect, std::string_view name)
    {
        return *effect.Get()->Object().FindChild(name)->Get<T>();
    }

    EquipmentVfxPool pool;
};

TEST(EquipmentVfxLayerTest, OpacityOverTime)
{
    // The layer lives for 1 second. With a peak of 0.5 it is half faded at 0.75. Squeezed, a delay
    // of 0.1 in a clip of 0.5 leaves a life of 0.4, so at 0.3 it is half over. A held layer
    // ignores its life and fades at the end of the clip: 0.18 seconds before the end it is still
    // full, and at 0.09 it is at half.
    const struct
    {
        const char* name;
        bool hold;
        float delay, peak, clipLength, time, opacity;
    } cases[] = {
        {"before its delay", false, 0.2f, 0.0f, 2.0f, 0.1f, 0.0f},
        {"at its peak", false, 0.0f, 0.5f, 2.0f, 0.5f, 1.0f},
        {"fading after its peak", false, 0.0f, 0.5f, 2.0f, 0.75f, 0.5f},
        {"squeezed into a shorter clip", false, 0.1f, 0.0f, 0.5f, 0.3f, 0.5f},
        {"after its life", false, 0.0f, 0.0f, 2.0f, 1.5f, 0.0f},
        {"held beyond its life", true, 0.0f, 0.0f, 2.0f, 1.82f, 1.0f},
        {"held, in its fade-out", true, 0.0f, 0.0f, 2.0f, 1.91f, 0.5f},
    };
    for (const auto& test : cases)
    {
        EquipmentVfxLayer layer;
        layer.lifetime = 1.0f;
        layer.hold = test.hold;
        layer.delay = test.delay;
        layer.peakHoldFraction = test.peak;
        // The second argument is the time left in the clip, not its length.
        EXPECT_NEAR(layer.PoseAt(test.time, test.clipLength - test.time).opacity, test.opacity, 1e-4f) << test.name;
    }
}

TEST(EquipmentVfxLayerTest, FramesStartAtTheirOffset)
{
    EquipmentVfxLayer layer;
    layer.frames.resize(4);
    // Two of the four frames remain behind the offset. Progress 0.49 is still on frame 2, 0.5
    // moves to 3, and 1.0 stays on 3 instead of running past the end.
    layer.frameOffset = 2;
    EXPECT_EQ(layer.FrameAt({.progress = 0.49f}), 2u);
    EXPECT_EQ(layer.FrameAt({.progress = 0.5f}), 3u);
    EXPECT_EQ(layer.FrameAt({.progress = 1.0f}), 3u);

    layer.loopFrames = true;
    // When looping, an offset of -1 wraps round to the last frame, 3. By an age of 0.09 the layer
    // is two frames on, past 0 and at 1.
    layer.frameOffset = -1;
    EXPECT_EQ(layer.FrameAt({.age = 0.0f}), 3u);
    EXPECT_EQ(layer.FrameAt({.age = 0.09f}), 1u);
}

TEST_F(EquipmentVfxPoolTest, AClipIsPosedOnlyByItsOwnersClock)
{
    const EquipmentVfxHandle effect = pool.Spawn("Clip", {0, 10.0}, {.position = {1, 1}, .direction = {0, 3}});
    // The world moves on by 0.3 seconds, which must not count: the clip's age comes only from the
    // step from 10.0 to 10.5.
    StepSeconds(0.3f);
    pool.Update({0, 10.5});
    effect.Get()->SetTint({0.5f, 0.5f, 1.0f, 1.0f});

    const auto& layer = PartOf<SpriteRenderer>(effect, "Layer");
    // At half its life the layer has moved 2 * 0.5 = 1 along the direction, whose length of 3 does
    // not matter. Its colour is the authored one times the tint, with alpha halved by the fade,
    // and its erosion is half way to 0.5.
    EXPECT_LT(Distance(layer.Object().Position(), Vec3(1.0f, 2.0f, -0.17f)), 1e-5f);
    EXPECT_EQ(layer.color, (Color{0.5f, 0.25f, 1.0f, 0.5f}));
    EXPECT_EQ(layer.properties.GetFloat("_Erosion"), 0.25f);
    EXPECT_EQ(PartOf<ParticleSystem>(effect, "Spray").Particles()[0].age, 0.5f);

    pool.Update({0, 11.0});
    EXPECT_FALSE(effect.IsAlive());
}

TEST_F(EquipmentVfxPoolTest, AReusedObjectStartsAfreshAndItsOldHandleStaysDead)
{
    const EquipmentVfxHandle first = pool.Spawn("Clip", {}, {});
    pool.Update({0, 0.5});
    // Tint, hidden layers, path and sprite are all changed here, so that anything the pool forgets
    // to reset shows up in the second use.
    first.Get()->SetTint(Color::Black());
    first.Get()->SetVisibleLayers("Lay", 0);
    first.Get()->SetPath(std::array{Vec2(0, 0), Vec2(1, 0)});
    const auto texture = std::make_shared<Texture>("Other", std::make_shared<TexturePage>(Vec2i(4, 4)));
    PartOf<SpriteRenderer>(first, "Layer").sprite = Sprite::Create(texture, texture->Bounds(), {});
    pool.Release(first);

    const EquipmentVfxHandle second = pool.Spawn("Clip", {0, 0.5}, {});
    // The old handle names an object that is in use again. Releasing it must not take the clip
    // away from its new holder.
    pool.Release(first);
    EXPECT_FALSE(first.IsAlive());
    ASSERT_TRUE(second.IsAlive());
    EXPECT_EQ(pool.InstanceCount(), 1);
    EXPECT_TRUE(PartOf<SpriteRenderer>(second, "Layer").IsActiveAndEnabled());
    EXPECT_EQ(PartOf<SpriteRenderer>(second, "Layer").color, (Color{1.0f, 0.5f, 1.0f, 1.0f}));
    // The template gives this layer no sprite, so null is its authored state.
    EXPECT_EQ(PartOf<SpriteRenderer>(second, "Layer").sprite, nullptr);
    EXPECT_TRUE(PartOf<LineRenderer>(second, "Main").positions.empty());
    EXPECT_EQ(PartOf<ParticleSystem>(second, "Spray").ParticleCount(), 0);
    EXPECT_EQ(PartOf<ParticleSystem>(second, "Spray").startColor, ColorRange{});
}

TEST_F(EquipmentVfxPoolTest, OtherContextsAreHiddenAndFrozen)
{
    const EquipmentVfxHandle early = pool.Spawn("Clip", {5, 0.0}, {});
    EXPECT_EQ(ShownClips().size(), 1u);
    pool.Update({5, 0.25});

    // Updating context 0 hides the clips of context 5, and a clip spawned into 5 meanwhile stays
    // hidden too. The 100 seconds belong to the other context and must not age them.
    pool.Update({0, 100.0});
    pool.Spawn("Clip", {5, 0.25}, {});
    EXPECT_TRUE(ShownClips().empty());

    pool.Update({5, 0.5});
    EXPECT_EQ(ShownClips().size(), 2u);
    // Both particles of the burst are still there, as this clip is only half a second old.
    EXPECT_EQ(PartOf<ParticleSystem>(early, "Spray").ParticleCount(), 2);

    pool.DiscardContext(5);
    EXPECT_EQ(pool.ActiveCount(), 0);
}

TEST_F(EquipmentVfxPoolTest, KeepsToItsBudgets)
{
    for (int count = 0; count < EquipmentVfxPool::MaximumActive; ++count)
        ASSERT_TRUE(pool.Spawn("Clip", {}, {}).IsAlive());
    // A full pool answers with a dead handle and does not take a playing clip away.
    EXPECT_FALSE(pool.Spawn("Clip", {}, {}).IsAlive());
    // Discarding ends all the clips at once, but only a limited number per path is kept idle and
    // the rest are destroyed.
    pool.DiscardContext(0);
    EXPECT_EQ(pool.InstanceCount(), EquipmentVfxPool::MaximumIdlePerPath);

    // Each new path leaves its full share of idle clips behind, until the limit for the whole pool
    // has to take hold.
    for (int kind = 0; kind < 40; ++kind)
    {
        const std::string path = fmt::format("Clip{}", kind);
        files.Put(path + ".json", Clip);
        for (int count = 0; count < EquipmentVfxPool::MaximumIdlePerPath; ++count)
            ASSERT_TRUE(pool.Spawn(path, {}, {}).IsAlive());
        pool.DiscardContext(0);
    }
    // The step lets the surplus objects really go, so that the children can be counted against the
    // instances.
    Step();
    EXPECT_EQ(pool.InstanceCount(), EquipmentVfxPool::MaximumInstances);
    EXPECT_EQ(World::Get().Container().FindChild("EquipmentVFX_Pool")->ChildCount(), pool.InstanceCount());
}

TEST_F(EquipmentVfxPoolTest, RefusesWhatItCannotPlayAndSurvivesLostObjects)
{
    // The three paths fail in different ways: one is empty, one has no file, and one loads without
    // a clip component.
    files.Put("Bare.json", "{}");
    for (const char* path : {"", "Missing", "Bare"})
        EXPECT_FALSE(pool.Spawn(path, {}, {}).IsAlive()) << path;

    const EquipmentVfxHandle playing = pool.Spawn("Clip", {}, {});
    pool.Release(pool.Spawn("Clip", {}, {}));
    // Destroying the parent takes both the playing and the idle clip. The pool has to forget them
    // and build anew, which leaves one instance.
    playing.Get()->Object().Parent()->Destroy();
    Step();
    pool.Update({0, 0.1});
    const EquipmentVfxHandle fresh = pool.Spawn("Clip", {}, {});
    EXPECT_TRUE(fresh.IsAlive());
    EXPECT_EQ(pool.InstanceCount(), 1);

    pool.Clear();
    EXPECT_FALSE(fresh.IsAlive());
    // After Clear the pool stays closed and refuses even a path that worked before.
    EXPECT_FALSE(pool.Spawn("Clip", {}, {}).IsAlive());
}

TEST_F(EquipmentVfxPoolTest, ABranchForksToTheLeftUnlessThePathHasNoLength)
{
    const EquipmentVfxHandle effect = pool.Spawn("Clip", {}, {});
    // This refers to the renderer's own list, so it also shows the result of the second SetPath.
    const std::vector<Vec3>& fork = PartOf<LineRenderer>(effect, "Fork").positions;
    // The repeated first point gives a piece without length, which must not spoil the direction.
    // The path runs 1 to the right, so a reach of 0.3 puts the tip 0.3 to the left of its end, at
    // (1, 0.3).
    effect.Get()->SetPath(std::array{Vec2(0, 0), Vec2(0, 0), Vec2(1, 0)});
    ASSERT_EQ(fork.size(), 5u);
    EXPECT_EQ(fork.back(), Vec3(1.0f, 0.3f, -0.19f));
    // The cross product with a unit direction gives the distance from the straight line between
    // start and tip, so this measures how far the first bend swings out.
    EXPECT_NEAR(Cross(Normalized(Vec2(1.0f, 0.3f)), Vec2(fork[1])), 0.075f * std::sin(7.71f), 1e-5f);

    // Without any length there is no left side, and the branch falls back to two points.
    effect.Get()->SetPath(std::array{Vec2(2, 2), Vec2(2, 2)});
    EXPECT_EQ(fork.size(), 2u);
}

TEST_F(EquipmentVfxPoolTest, ThePreviewPlayerPausesAndLoops)
{
    auto& player = SceneObject::Create("Player").Add<EquipmentVfxPlayer>();
    // The player starts by itself when it is created. Paused, it still shows its clip after a
    // second; resumed, it reaches the end.
    player.Pause();
    StepSeconds(1.0f);
    EXPECT_EQ(ShownClips("iron_sword").size(), 1u);
    player.Resume();
    StepSeconds(1.0f);
    EXPECT_FALSE(player.IsPlaying());

    player.loop = true;
    player.Play();
    StepSeconds(1.0f);
    EXPECT_EQ(ShownClips().size(), 1u);
    // A looping player has no end of its own, so disabling it has to remove the clip.
    player.SetEnabled(false);
    EXPECT_TRUE(ShownClips().empty());
}

} // namespace
} // namespace Keepstone
