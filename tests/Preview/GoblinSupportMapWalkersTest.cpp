/*
 * Tests the goblins that walk along the battle's roads for show. The first tests call the two
 * static route helpers directly: one cleans a list of points into a loop, the other finds where on
 * that loop a walker joins it and which point comes next. The others run a battle, or an empty
 * scene, and check that the walkers appear as one complete set or not at all. They also check that
 * walkers stay still while hidden and cover the right distance in a step.
 */
#include "Preview/GoblinSupportMapWalkers.h"

#include "Engine/Scene/World.h"
#include "Support/BattleTest.h"

#include <gmock/gmock.h>

namespace Keepstone
{
namespace
{

using testing::ElementsAre;
using testing::ElementsAreArray;
using Walker = GoblinSupportMapWalkers::Walker;

// A loop of four sides of 4 units, so one lap is 16; the side from the last point back to the
// first belongs to it.
const std::vector<Vec3> Square{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};

// Points closer than about 0.001 count as the same: 0.0005 and 0.0009 are both dropped. What is
// left needs at least two points to be a route, so a single point gives an empty one.
TEST(GoblinRoutes, CleaningDropsRepeatsAndTheClosingPoint)
{
    const struct
    {
        const char* route;
        std::vector<Vec3> points;
        std::vector<Vec3> cleaned;
    } cases[] = {
        {"a loop that repeats its first point",
         {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0.0005f, 0, 0}},
         {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}}},
        {"doubled points",
         {{0, 0, 0}, {0, 0, 0}, {4, 0, 0}, {4, 0.0009f, 0}, {4, 4, 0}},
         {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}}},
        {"one point left", {{1, 1, 0}, {1, 1, 0}}, {}},
        {"two points and the first again", {{1, 1, 0}, {2, 1, 0}, {1, 1, 0}}, {{1, 1, 0}, {2, 1, 0}}},
    };
    for (const auto& test : cases)
        EXPECT_THAT(GoblinSupportMapWalkers::CleanRoute(test.points), ElementsAreArray(test.cleaned)) << test.route;
}

// The returned index is the end of the segment that holds the closest point, which is 0 on the
// closing side. When the closest point is itself that end, as (4, 0) is for (5, -1), the index
// moves on to 2, so a walker does not head for where it already stands. The centre is 2 units from
// all four sides and takes the first.
TEST(GoblinRoutes, TheClosestPointLeadsOnAlongTheLoop)
{
    const struct
    {
        Vec3 anchor;
        Vec3 closest;
        int next;
    } cases[] = {
        {{2, -3, 0}, {2, 0, 0}, 1}, {{6, 2, 0}, {4, 2, 0}, 2}, {{-1, 2, 0}, {0, 2, 0}, 0}, // on the closing segment
        {{5, -1, 0}, {4, 0, 0}, 2}, // the end of a segment leads past it
        {{2, 2, 0}, {2, 0, 0}, 1},  // ties keep the earlier segment
    };
    for (const auto& test : cases)
    {
        int next = -1;
        EXPECT_EQ(GoblinSupportMapWalkers::ClosestRoutePosition(Square, test.anchor, next), test.closest);
        EXPECT_EQ(next, test.next);
    }
}

class GoblinSupportMapWalkersTest : public BattleTest
{
public:
    GameManager& Start() { return StartOpenField({.effects = true, .audio = false, .interface = false}); }

    // Walkers start hidden, so the search has to include inactive objects; it gives null when
    // there are none.
    static GoblinSupportMapWalkers* Walkers()
    {
        return World::Get().FindFirst<GoblinSupportMapWalkers>(Search::IncludeInactive);
    }
};

TEST_F(GoblinSupportMapWalkersTest, TheBattleHasThreeHiddenStillWalkersAndOnlyOneSet)
{
    Start();
    Step(2);
    GoblinSupportMapWalkers* walkers = Walkers();
    ASSERT_NE(walkers, nullptr);
    EXPECT_EQ(walkers->Object().Name(), GoblinSupportMapWalkers::ObjectName);
    ASSERT_EQ(walkers->WalkerCount(), 3);
    std::vector<std::string> names;
    for (const Walker& walker : walkers->Walkers())
    {
        names.push_back(walker.transform->Name());
        EXPECT_FALSE(walker.transform->IsActiveSelf());
    }
    EXPECT_THAT(names, ElementsAre("Drummer (Visual Only)", "Shaman (Visual Only)", "Warlord (Visual Only)"));

    const Vec3 before = walkers->Walkers().front().transform->Position();
    StepSeconds(1.0f);
    EXPECT_EQ(walkers->Walkers().front().transform->Position(), before);

    // Shown walkers cover 1.6 units in a second. The animation speed is the walking speed divided
    // by ReferenceSpeed, so the 1 below means that the default speed is the reference speed.
    walkers->showWalkers = true;
    StepSeconds(1.0f);
    EXPECT_TRUE(walkers->Walkers().front().transform->IsActiveSelf());
    EXPECT_NEAR(Length(walkers->Walkers().front().transform->Position() - before), 1.6f, 0.05f);
    EXPECT_FLOAT_EQ(walkers->Walkers().front().animator->speed, 1.0f);

    // Reports the scene as loaded once more; the set that exists must keep a second one from being
    // made.
    GoblinSupportMapWalkers::OnSceneLoaded(std::string(GoblinSupportMapWalkers::ScenePath));
    EXPECT_EQ(World::Get().FindAll<GoblinSupportMapWalkers>(Search::IncludeInactive).size(), 1u);
    EXPECT_TRUE(Battle().Enemies().empty());
}

TEST_F(GoblinSupportMapWalkersTest, ALongStepCrossesCornersButNoMoreThanOneLap)
{
    Start();
    Step(2);
    GoblinSupportMapWalkers& walkers = *Walkers();
    walkers.showWalkers = true;
    // Walkers() gives read-only access, so the cast is what lets the test put this walker on the
    // square.
    Walker& walker = const_cast<Walker&>(walkers.Walkers().front());
    walker.route = Square;
    walker.next = 1;
    walker.transform->SetPosition(Square[0]);

    // The rows build on each other, each starting where the one before stopped. "Round a corner"
    // walks 4 units from (2, 0): 2 to the corner and 2 up. The long step asks for 32 units, which
    // would be exactly two laps and end back at (4, 2); it stops on the corner (4, 4) instead. The
    // last row then moves just its own 1 unit, so the distance cut off before is not made up
    // later.
    const struct
    {
        const char* step;
        float seconds;
        float speed;
        bool walking;
        Vec3 at;
        int next;
        int direction;
    } cases[] = {
        {"along the first side", 1.0f, 2.0f, true, {2, 0, 0}, 1, GoblinSupportMapWalkers::Right},
        {"round a corner", 2.0f, 2.0f, true, {4, 2, 0}, 2, GoblinSupportMapWalkers::Up},
        {"a speed of 0 stands still", 5.0f, 0.0f, true, {4, 2, 0}, 2, GoblinSupportMapWalkers::Up},
        {"so does not walking", 5.0f, 2.0f, false, {4, 2, 0}, 2, GoblinSupportMapWalkers::Up},
        {"two laps in one step stop after one", 16.0f, 2.0f, true, {4, 4, 0}, 3, GoblinSupportMapWalkers::Up},
        {"on to the top side", 0.5f, 2.0f, true, {3, 4, 0}, 3, GoblinSupportMapWalkers::Left},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.step);
        walkers.walkSpeed = test.speed;
        walkers.walking = test.walking;
        // Called directly rather than through Step, so the walker gets exactly the seconds of the
        // row.
        walkers.Advance(test.seconds);
        EXPECT_NEAR(Length(walker.transform->Position() - test.at), 0.0f, 1e-4f);
        EXPECT_EQ(walker.next, test.next);
        EXPECT_EQ(walker.animator->GetInteger(GoblinSupportMapWalkers::DirectionParameter), test.direction);
        EXPECT_EQ(walker.animator->speed, test.walking ? test.speed / GoblinSupportMapWalkers::ReferenceSpeed : 0.0f);
    }

    // The last row left the animation running, so the 0 comes from disabling the component.
    walkers.SetEnabled(false);
    EXPECT_EQ(walker.animator->speed, 0.0f);
}

// No battle is started, so no roads ever turn up. Nothing is logged at 19 seconds, one message is
// there by 21, and another 30 seconds add none: giving up is final.
TEST_F(GoblinSupportMapWalkersTest, WithoutRoadsItGivesUpAfterTwentySecondsOfRealTime)
{
    GoblinSupportMapWalkers& walkers = SceneObject::Create("Walkers").Add<GoblinSupportMapWalkers>();
    StepSeconds(19.0f, 0.1f);
    EXPECT_EQ(log.Count("[Goblin Support Walkers]"), 0u);
    StepSeconds(2.0f, 0.1f);
    EXPECT_EQ(log.Count("[Goblin Support Walkers] Map roads were not ready; no display actors were created."), 1u);
    StepSeconds(30.0f, 0.1f);
    EXPECT_EQ(log.Count("[Goblin Support Walkers]"), 1u);
    EXPECT_EQ(walkers.WalkerCount(), 0);
}

TEST_F(GoblinSupportMapWalkersTest, AMissingVisualSpawnsNoneOfThem)
{
    // Replaces the prefab with one that has a name and nothing else, before the battle loads it.
    // The warlord is the last of the three, so the other two must not appear either.
    files.Put("Art/GoblinLegion/WarlordVisual.json", R"({ "name": "WarlordVisual" })");
    Start();
    Step(2);
    ASSERT_NE(Walkers(), nullptr);
    EXPECT_EQ(Walkers()->WalkerCount(), 0);
    EXPECT_EQ(log.Count("[Goblin Support Walkers] Missing visual prefab: Warlord. No partial set spawned."), 1u);
}

} // namespace
} // namespace Keepstone
