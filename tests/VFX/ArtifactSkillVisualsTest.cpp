/*
 * Checks the clips that artifact effects put on screen: their name, place, size, turn and
 * lifetime, and when they go. Effects such as Circle or Beam are drawn by a single call; Wind and
 * the Sync methods are keyed, so later calls can address the same clip. Each moment pairs a
 * context with a time, and DiscardContext removes what was drawn in that context, which gives the
 * next case an empty start.
 */
#include "VFX/Artifacts/ArtifactSkillVisuals.h"

#include "EffectsBattleTest.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Keepstone
{
namespace
{

constexpr CombatMoment Now{0, 0.0};
constexpr Vec2 Here{2.0f, 3.0f};
constexpr Vec2 Up{0.0f, 1.0f};

class ArtifactSkillVisualsTest : public EffectsBattleTest
{
public:
    // Members are built in this order, so the battle exists before the visuals and outlives them.
    GameManager& run = Start();
    ArtifactSkillVisuals visuals;
};

TEST_F(ArtifactSkillVisualsTest, EachProcIsFittedToItsGeometry)
{
    // Sizes and angles follow from the arguments: a circle of radius 0.3 gives a 0.6 square. The
    // slashes tilt 38 degrees off their direction, to either side: 90 + 38 = 128 for the first,
    // and 0 - 38 = -38 for the second, whose zero direction counts as 0 degrees.
    const struct
    {
        std::function<void()> draw;
        const char* clip;
        Vec2 size;
        float rotation;
        double duration;
    } cases[] = {
        {[&] { visuals.Circle(Now, Here, 0.3f, CircleStyle::Flame); }, "flame_sword_Stage1", {0.6f, 0.6f}, 0, 0.36},
        {[&] { visuals.Circle(Now, Here, 0.3f, CircleStyle::Flame, 2); }, "Flame_Impact", {0.6f, 0.6f}, 0, 0.36},
        {[&] { visuals.Circle(Now, Here, 1.0f, CircleStyle::Earth); }, "Support_Earth_Impact", {2, 2}, 0, 0.3},
        {[&] { visuals.Beam(Now, {2, 0}, Here, BeamStyle::Electric); }, "electric_blade_Stage1", {1, 1}, 0, 0.3},
        {[&] { visuals.Beam(Now, {2, 0}, Here, BeamStyle::Wind); }, "Support_Wind_Beam", {1, 1}, 90, 0.22},
        {[&] { visuals.Beam(Now, Here, Here, BeamStyle::RuneSword); }, "Rune_Sword", {1.2f, 1.2f}, 0, 0.34},
        {[&] { visuals.Cone(Now, Here, Up, 3, 30, 2.0f); }, "flame_sword_Stage3", {3, 3}, 90, 2.0},
        {[&] { visuals.Rectangle(Now, Here, Up, 4, 1.4f, RectangleStyle::Frost, 3); }, "bow_Stage2", {4, 1.4f}, 90, 3},
        {[&] { visuals.Earth(Now, Here, Up, 1.5f, 1.8f, false); }, "earthsplitter_Stage2", {1.5f, 1.8f}, 90, 0.35},
        {[&] { visuals.Earth(Now, Here, Up, 1.5f, 2, true); }, "Earth_Return", {1.5f, 2}, 90, 0.24},
        {[&] { visuals.Phantom(Now, Here, 1.5f, 9); }, "phantom_double_blade_Stage3", {3, 3}, 0, 0.64},
        {[&] { visuals.Slash(Now, Here, Up, 1, 2); }, "Phantom_Slash", {2, 0.5f}, 128, 0.23},
        {[&] { visuals.Slash(Now, Here, {}, 1, 3); }, "Phantom_Slash", {2, 0.5f}, -38, 0.23},
        {[&] { visuals.Hunt(Now, Here, Up, 0, 3, true); }, "hunter_king_sigil_Stage3", {0.95f, 0.5f}, 90, 0.24},
        {[&] { visuals.Rune(Now, Here, 2, false); }, "psionic_grimoire_Stage2", {1.2f, 1.2f}, 0, 0.44},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.clip);
        test.draw();
        ASSERT_THAT(ShownClipNames(), testing::ElementsAre(testing::EndsWith(test.clip)));
        const EquipmentVfxInstance& clip = *ShownClips()[0];
        EXPECT_EQ(Vec2(clip.Object().Position()), Here);
        EXPECT_LT(Distance(Vec2(clip.Object().LocalScale()), test.size), 1e-5f);
        EXPECT_NEAR(clip.Object().LocalRotation(), test.rotation, 1e-3f);
        // EndTime is a moment, not a length; the two agree because the clip starts at 0.
        EXPECT_NEAR(clip.EndTime(), test.duration, 1e-6);
        visuals.DiscardContext(Now.context);
    }
}

TEST_F(ArtifactSkillVisualsTest, LightningJoinsItsEndsWithABoundedNumberOfKinks)
{
    // Points grow with length up to 29, so even 1e12 cannot ask for more. An infinite length gets
    // the 7 of the shortest bolt.
    const std::pair<float, size_t> cases[] = {{1.0f, 7}, {3.0f, 15}, {10.0f, 29}, {1e12f, 29}, {INFINITY, 7}};
    for (const auto& [length, points] : cases)
    {
        visuals.Beam(Now, {}, {length, 0.0f}, BeamStyle::Electric, 2);
        const auto& bolt = ShownClips().at(0)->Object().FindChild("Bolt")->Get<LineRenderer>()->positions;
        ASSERT_EQ(bolt.size(), points) << length;
        EXPECT_EQ(Vec2(bolt.front()), Vec2(0.0f, 0.0f));
        EXPECT_EQ(Vec2(bolt.back()), Vec2(length, 0.0f));
        visuals.DiscardContext(Now.context);
    }
}

TEST_F(ArtifactSkillVisualsTest, AMergeShowsOneTraceForEachRune)
{
    // The number of traces is held between 1 and 3.
    for (const auto& [runes, traces] : {std::pair(0, 1), std::pair(2, 2), std::pair(7, 3)})
    {
        visuals.Rune(Now, Here, runes, true);
        const auto isShownTrace = [](const SpriteRenderer* sprite) {
            return sprite->IsEnabled() && sprite->Object().Name().starts_with("ConvergingRuneTrace_");
        };
        EXPECT_EQ(std::ranges::count_if(ShownClips().at(0)->Object().GetAllInChildren<SpriteRenderer>(), isShownTrace),
                  traces);
        visuals.DiscardContext(Now.context);
    }
}

TEST_F(ArtifactSkillVisualsTest, EachBladeKeepsOneTrailWhileItFlies)
{
    for (int step = 0; step <= 20; ++step)
    {
        const CombatMoment now{0, 0.05 * step};
        // The two keys differ in their segment, so each step moves two trails along instead of
        // adding more.
        for (const int segment : {0, 1})
            visuals.Wind(now, {7, "bow", segment}, {step, 0}, Up, 1.4f);
        visuals.Update(now);
    }
    ASSERT_EQ(ShownClips("hurricane_arrow_Stage2").size(), 2u);
    EXPECT_EQ(ShownClips()[0]->StartTime(), 0.0);
    EXPECT_EQ(ShownClips()[0]->Object().Position().x, 20.0f);

    // No call has renewed the trails since 1.0, and 0.08 seconds later they are gone.
    visuals.Update({0, 1.08});
    EXPECT_TRUE(ShownClips().empty());
}

TEST_F(ArtifactSkillVisualsTest, FocusMarksLineUpAboveTheHealthBar)
{
    EnemyUnit& target = SpawnDummy({});
    float highest = 0.0f;
    // Measured before the marks exist, as their sprites could raise the result.
    for (const SpriteRenderer* sprite : target.Object().GetAllInChildren<SpriteRenderer>())
        highest = std::max(highest, sprite->WorldBounds().YMax());

    // Five are asked for and three shown. Their places fit a row of five centred on the target: (0
    // - 2) * 0.42 = -0.84 for slot 0.
    visuals.SyncFocus(Now, "sigil", target, 5, 4.0);
    const auto marks = ShownClips("Hunter_Focus");
    ASSERT_EQ(marks.size(), 3u);
    for (const auto& [slot, x] : {std::pair(0, -0.84f), std::pair(1, -0.42f), std::pair(2, 0.0f)})
    {
        EXPECT_NEAR(marks[slot]->Object().Position().x, x, 1e-5f);
        EXPECT_GT(marks[slot]->Object().Position().y, highest + 0.19f);
    }

    // The marks stay after the target dies, since 1.0 is before the 4.0 they were given.
    Kill(target);
    Step();
    visuals.Update({0, 1.0});
    EXPECT_EQ(ShownClips("Hunter_Focus").size(), 3u);
}

TEST_F(ArtifactSkillVisualsTest, RunesOrbitForAsLongAsEveryPassNamesThem)
{
    HeroUnit& hero = Bystander();
    // A state sync names what should be there; at its end, runes of that context left unnamed are
    // removed.
    const auto pass = [&](CombatMoment now, int runes) {
        visuals.BeginStateSync(now.context);
        for (int slot = 0; slot < runes; ++slot)
            visuals.SyncRune(now, "book", slot, hero, slot, runes, 50.0);
        visuals.EndStateSync(now.context);
    };
    pass(Now, 3);
    // At 1.2 radians per second a quarter turn takes about 1.31 seconds and carries rune 0 from
    // the hero's right to 0.62 above the hero.
    const double quarterTurn = Pi / 2.0 / 1.2;
    visuals.Update({0, quarterTurn});
    EXPECT_LT(Distance(Vec2(ShownClips().at(0)->Object().Position() - hero.Position()), Vec2(0.0f, 0.62f)), 1e-4f);

    pass({0, quarterTurn}, 2);
    // The empty pass belongs to context 1, so the two runes of context 0 stay.
    pass({1, 0.0}, 0);
    EXPECT_EQ(ShownClips("Rune_Orbit").size(), 2u);

    visuals.ClearItem("another book");
    EXPECT_EQ(ShownClips().size(), 2u);
    visuals.ClearItem("book");
    EXPECT_TRUE(ShownClips().empty());

    // Clear is final: the runes and the beam asked for afterwards show nothing.
    visuals.Clear();
    pass(Now, 3);
    visuals.Beam(Now, {}, Here, BeamStyle::Chase);
    EXPECT_TRUE(ShownClips().empty());
}

} // namespace
} // namespace Keepstone
