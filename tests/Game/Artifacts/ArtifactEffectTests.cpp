/*
 * Fixes what each artifact strikes, when and for how much. A table of playbacks is run at two
 * frame lengths and compared with the text from Strikes(), and separate tests cover what a table
 * can't show: moving or dying enemies, slows, focus stacks, critical stats, chase strikes and a
 * hero who is sold before the attack plays. Damage is easy to check by hand because the fixture
 * keeps attack at 100.
 */
#include "Game/Artifacts/ArtifactFixture.h"

#include <fmt/format.h>

namespace Keepstone
{
namespace
{

using namespace EquipmentIds;
using testing::ElementsAre;
using testing::IsEmpty;
using ArtifactEffects = ArtifactTest;

struct Playback
{
    std::string_view item;
    int stage;
    std::vector<Vec2> bystanders; ///< b, c, d and so on; the target a stands at (4, 0).
    std::string_view strikes;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe the parameter of a
// failing case.
void PrintTo(const Playback& playback, std::ostream* out)
{
    *out << playback.item << " at stage " << playback.stage;
}

// Each neighbour is 2 units on from the last, except g, 0.9 beyond f. At stage 3 the lightning
// ends on f at 0.3, and segment 7 follows 0.2 s later on f and g, so g is reached only by that
// closing burst.
const std::vector<Vec2> Column{{6, 0}, {8, 0}, {10, 0}, {12, 0}, {14, 0}, {14.9f, 0}};
// At stage 2 only b is struck besides the target: c is too far behind it, d too far aside, and e
// stands between the hero and the target. The stage 3 row puts enemies on the places of c and d
// and expects both to be struck.
const std::vector<Vec2> AroundCone{{6.5f, 0}, {6.9f, 0}, {5, 0.9f}, {3.5f, 0}};
// b is about 2.14 units from the target and c is 2.1, yet stage 3 strikes b and not c, so plain
// distance from the target doesn't decide who is inside.
const std::vector<Vec2> AroundZone{{2, 0.75f}, {6.1f, 0}};
// The fields run outward through b, then a and d, then c. Stage 3 adds e and a way back in reverse
// order at half damage, where d is struck together with c instead of a.
const std::vector<Vec2> AlongFields{{2.5f, 0}, {5.6f, 0}, {4.75f, 0.85f}, {4, 0.95f}};
// c is reached only at stage 3, and there the last slash, at double damage, hits a and b but not
// c.
const std::vector<Vec2> AroundSlashes{{5, 1}, {4, -1.55f}};

// clang-format off
const Playback Playbacks[] = {
    {ElectricBlade, 1, Column, "a@0#0=60"},
    {ElectricBlade, 2, Column, "a@0#0=60 b@0.06#1=60 c@0.12#2=60 d@0.18#3=60"},
    {ElectricBlade, 3, Column,
     "a@0#0=60 b@0.06#1=60 c@0.12#2=60 d@0.18#3=60 e@0.24#4=60 f@0.3#5=60 f@0.5#7=30 g@0.5#7=30"},
    {ElectricBlade, 3, {{4, 2}, {4, -1.5f}}, "a@0#0=60 c@0.06#1=60 c@0.26#7=30"},
    {FlameSword, 1, AroundCone, "a@0#0=75"},
    {FlameSword, 2, AroundCone, "a@0#0=75 b@0.12#1=75"},
    {FlameSword, 3, {{6.9f, 0}, {5, 0.9f}},
     "a@0#0=75 b@0.12#1=75 a@0.62#2=15 b@0.62#2=15 a@1.12#3=15 b@1.12#3=15 a@1.62#4=15 b@1.62#4=15 "
     "a@2.12#5=15 b@2.12#5=15"},
    {FrostBow, 1, AroundZone, "a@0#0=20"},
    {FrostBow, 2, AroundZone, "a@0#0=20 a@0.5#1=10 a@1#2=10 a@1.5#3=10 a@2#4=10 a@2.5#5=10 a@3#6=10"},
    {FrostBow, 3, AroundZone,
     "a@0#0=20 a@0.5#1=10 b@0.5#1=10 a@1#2=10 b@1#2=10 a@1.5#3=10 b@1.5#3=10 a@2#4=10 b@2#4=10 "
     "a@2.5#5=10 b@2.5#5=10 a@3#6=10 b@3#6=10 a@3.05#7=40 b@3.05#7=40"},
    {Earthsplitter, 1, AlongFields, "a@0.1#0=150"},
    {Earthsplitter, 2, AlongFields, "b@0.1#0=150 a@0.25#1=150 d@0.25#1=150 c@0.4#2=150"},
    {Earthsplitter, 3, AlongFields,
     "b@0.1#0=150 a@0.25#1=150 d@0.25#1=150 e@0.25#1=150 c@0.4#2=150 "
     "c@0.55#3=75 d@0.55#3=75 a@0.7#4=75 e@0.7#4=75 b@0.85#5=75"},
    {PhantomDoubleBlade, 1, AroundSlashes, "a@0.08#0=45 a@0.22#1=45"},
    {PhantomDoubleBlade, 2, AroundSlashes,
     "a@0.08#0=45 b@0.08#0=45 a@0.22#1=45 b@0.22#1=45 a@0.36#2=45 b@0.36#2=45 a@0.5#3=45 b@0.5#3=45"},
    {PhantomDoubleBlade, 3, AroundSlashes,
     "a@0.08#0=45 b@0.08#0=45 c@0.08#0=45 a@0.22#1=45 b@0.22#1=45 c@0.22#1=45 a@0.36#2=45 b@0.36#2=45 c@0.36#2=45 "
     "a@0.5#3=45 b@0.5#3=45 c@0.5#3=45 a@0.64#4=90 b@0.64#4=90"},
    {HunterKingSigil, 1, {}, "a@0#0=75"},
    {HunterKingSigil, 2, {}, "a@0#0=95"},
    {HunterKingSigil, 3, {}, "a@0#0=110 a@0.18#1=40"},
};
// clang-format on

class ArtifactPlayback : public ArtifactTest, public testing::WithParamInterface<std::tuple<Playback, float>>
{
};

// Each row runs once in 7 ms frames and once in a single 4 s frame. Both must give the same text,
// so strike times have to come from the due times of events and not from the ends of frames. The
// latest strike is at 3.05 s, so nothing may be pending after 4.
TEST_P(ArtifactPlayback, StrikesTheSameEnemiesAtTheSameTimesInShortAndLongFrames)
{
    const auto& [playback, frameTime] = GetParam();
    Wear(playback.item, playback.stage);
    for (const Vec2& position : playback.bystanders)
        SpawnDummy(position);

    Hit(*target);
    Play(4.0f, frameTime);
    EXPECT_EQ(fmt::to_string(fmt::join(Strikes(), " ")), playback.strikes);
    EXPECT_EQ(engine->PendingEventCount(0), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryStage, ArtifactPlayback,
                         testing::Combine(testing::ValuesIn(Playbacks), testing::Values(0.007f, 4.0f)));

TEST_F(ArtifactEffects, AWindBladeSweepsItsWholePathOncePerBlade)
{
    const EquippedItemPtr arrow = Wear(HurricaneArrow, 1);
    SpawnDummy({3, 0.6f});
    SpawnDummy({3, -0.61f});
    SpawnDummy({3, 1.1f});

    // One long frame: the clock stops only where the blades turn and where they arrive.
    const auto strikesAt = [&](int experience) {
        // Changing the experience of the worn item moves it through its stages: 40, 250 and 800
        // give one, two and three segments. Discarding the context sets the clock back to 0, so
        // the times of the three runs can be compared.
        arrow->artifactExperience = experience;
        engine->DiscardContext(0);
        segments.clear();
        Hit(*target);
        Play(1.0f, 1.0f);
        return fmt::to_string(fmt::join(Strikes(), " "));
    };
    // b at 0.6 to the side is struck and c at 0.61 is not, which fixes the reach of the first
    // stage. At the third, segments 1 and 2 return on different sides: one takes b and d, the
    // other c, and both take the target.
    EXPECT_EQ(strikesAt(40), "a@0.375#0=55 b@0.375#0=55");
    EXPECT_EQ(strikesAt(250), "a@0.375#0=55 b@0.375#0=55 c@0.375#0=55 a@0.75#1=55 b@0.75#1=55 c@0.75#1=55");
    EXPECT_EQ(strikesAt(800),
              "a@0.375#0=55 b@0.375#0=55 c@0.375#0=55 a@0.75#1=55 b@0.75#1=55 d@0.75#1=55 a@0.75#2=55 c@0.75#2=55");
}

TEST_F(ArtifactEffects, AWindBladeMissesWhoeverStepsInBehindIt)
{
    Wear(HurricaneArrow, 1);
    EnemyUnit& latecomer = SpawnDummy({1, 3});
    Hit(*target);
    EXPECT_EQ(engine->PendingEventCount(0), 2);

    Play(0.125f);
    // The blade has already passed x = 1 by 0.125 s, so stepping onto its path there costs
    // nothing. The target is struck in the fourteenth frame, 14/64 = 0.21875, which prints as
    // 0.219.
    latecomer.Object().SetPosition({1, 0, 0});
    Play(1.0f);
    EXPECT_THAT(Strikes(), ElementsAre("a@0.219#0=55"));
}

TEST_F(ArtifactEffects, LightningJumpsOnFromATargetThatTheHitKilled)
{
    Wear(ElectricBlade, 3);
    // The attack is captured while the enemy lives and executed once it is dead, as when the hit
    // itself kills.
    const auto killAndExecute = [this](EnemyUnit& enemy) {
        const ArtifactAttackPtr attack = engine->CaptureMainHit(hero.Get(), &enemy);
        Kill(enemy);
        engine->ExecuteMainHit(attack);
        Play(1.0f);
    };
    EnemyUnit& neighbour = SpawnDummy({6, 0});
    killAndExecute(*target);
    // Segment 0 is missing because its enemy is dead, but the jump keeps its number, its time and
    // its full 60.
    EXPECT_THAT(Strikes(), ElementsAre("b@0.06#1=60", "b@0.26#7=30"));

    segments.clear();
    // With the first target dead too, no enemy is left to jump to.
    killAndExecute(neighbour);
    EXPECT_THAT(Strikes(), IsEmpty());
}

TEST_F(ArtifactEffects, AFrostZoneSlowsWhoeverStandsInItUntilItMelts)
{
    Wear(FrostBow, 2);
    EnemyUnit& walker = SpawnDummy({9, 0});
    Hit(*target);
    EXPECT_EQ(target->EffectiveSlowAmount(), 0.25f);
    EXPECT_FALSE(walker.HasSlow());

    Play(1.0f);
    walker.Object().SetPosition({5, 0, 0});
    Play(0.125f);
    // One unit from the target is inside the zone, and the slow is picked up while the zone lasts,
    // not only at the hit. Back at x = 9 it must be gone within half a second.
    EXPECT_TRUE(walker.HasSlow());

    walker.Object().SetPosition({9, 0, 0});
    Play(0.5f);
    EXPECT_FALSE(walker.HasSlow());

    // This brings the total to 3.125 s, when the slow still holds; at 3.375 s it has ended.
    Play(1.5f);
    EXPECT_TRUE(target->HasSlow());
    Play(0.25f);
    EXPECT_FALSE(target->HasSlow());
}

TEST_F(ArtifactEffects, TheFrostEmblemSlowsForThreeSeconds)
{
    Wear(FrostEmblem);
    Hit(*target);
    // 2.875 s and then 3.125 s bracket the three seconds.
    Play(2.875f);
    EXPECT_EQ(target->EffectiveSlowAmount(), 0.25f);
    Play(0.25f);
    EXPECT_FALSE(target->HasSlow());
}

TEST_F(ArtifactEffects, FocusStacksRaiseLaterThrustsAndAreLostToAnotherTargetOrToTime)
{
    Wear(HunterKingSigil, 2);
    EnemyUnit& other = SpawnDummy({0, 3});
    // The first thrust lands during Hit itself, at time 0, so the last segment is already the one
    // wanted.
    const auto thrust = [this] {
        Hit(*target);
        return segments.back().ActualDamage;
    };
    // Each stack adds 15% of 95: 95, 109.25, 123.5, and the fourth stays there because two stacks
    // are the most. The braced list matters, since it guarantees that the calls run from left to
    // right.
    EXPECT_THAT((std::vector{thrust(), thrust(), thrust(), thrust()}),
                testing::Pointwise(testing::FloatNear(1e-3f), {95.0f, 109.25f, 123.5f, 123.5f}));
    EXPECT_EQ(shown->focusStacks, 2);

    // The failed proc means no thrust at the other enemy, yet hitting it is enough to lose the
    // stacks.
    samples = {Miss};
    Hit(other);
    EXPECT_FLOAT_EQ(thrust(), 95.0f);

    // The thrust just before left a stack, so without the expiry the next one would deal 109.25.
    Play(8.0f);
    EXPECT_EQ(shown->focusStacks, 0);
    EXPECT_FLOAT_EQ(thrust(), 95.0f);
}

TEST_F(ArtifactEffects, CriticalStatsAndVerasTalentStrengthenTheThrust)
{
    Wear(HunterKingSigil, 1);
    // Both values are extreme, and the result has to stop at 1.75.
    SetStats({.damage = Attack, .critChance = 2.0f, .critDamageMultiplier = 9.0f});
    EXPECT_EQ(Hit(*target)->Procs.at(0).CriticalAssociation, 1.75f);

    hero->def->heroType = HeroType::Vera;
    hero->level = 5;
    SetStats({.damage = Attack, .critChance = 0.1f, .critDamageMultiplier = 1.5f});
    Hit(*target);
    EXPECT_NEAR(segments.back().ActualDamage, 75.0f * 1.1075f, 1e-3f);
}

TEST_F(ArtifactEffects, AChaseStrikePicksByDistanceAndAloneIgnoresSkillDamage)
{
    Wear(SwiftCombo);
    Wear(FlameSword, 1);
    SetStats({.damage = Attack, .skillDamageMultiplier = 2.0f});
    SpawnDummy({0, 5});
    SpawnDummy({1, 0});
    SpawnDummy({0, -5.1f});

    // The first two samples let both procs succeed and the third picks the chase target. Within
    // range 5 stand c at 1, a at 4 and b at 5, so 1.0 picks the farthest, b; d at 5.1 is left out.
    // The chase deals 100 despite the doubled skill damage, while the sword deals 75 x 2 = 150.
    samples = {0.0f, 0.0f, 1.0f};
    Hit(*target);
    EXPECT_THAT(Strikes(), ElementsAre("b@0#0=100", "a@0#0=150"));
    EXPECT_EQ(segments[0].Source.Kind, CombatDamageKind::Chase);

    // No enemy is within 0.5, so the third sample, the one for the pick, must not be drawn.
    SetStats({.damage = Attack, .range = 0.5f});
    samplesDrawn = 0;
    Hit(*target);
    EXPECT_EQ(samplesDrawn, 2);
}

TEST_F(ArtifactEffects, AnEffectPlaysOutWithItsCapturedStatsAfterItsHeroIsSold)
{
    Wear(PhantomDoubleBlade, 1);
    Wear(HunterKingSigil, 2);
    Wear(PsionicGrimoire, 1);
    const ArtifactAttackPtr attack = engine->CaptureMainHit(hero.Get(), target.Get());
    Battle().SetSelectedHero(hero.Get());
    ASSERT_TRUE(Battle().SellSelectedHero());
    // The sold hero's handle is empty after this step, so the attack has only what it captured to
    // work with.
    Step();
    ASSERT_FALSE(hero);

    engine->ExecuteMainHit(attack);
    Play(1.0f);
    EXPECT_THAT(Strikes(), ElementsAre("a@0#0=95", "a@0.08#0=45", "a@0.22#1=45"));
}

} // namespace
} // namespace Keepstone
