/*
 * Tests how a map laid out in a scene is checked and turned into routes and tower slots. The
 * fixture joins a layout, a grid and one ground tilemap into a small scene, and the tests bend
 * parts of it before they build slots, load it into a Battlefield, drag out a new slot area or ask
 * for the first problem. Sprite order by height is tested on a lone object. The last test uses a
 * started battle instead and walks its routes over the road tiles.
 */
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Tilemap.h"
#include "Map/Battlefield.h"
#include "Map/EditableMapAuthoring.h"
#include "Map/PlacementSlots.h"
#include "Map/SlotAreaTool.h"
#include "Map/TowerSlot.h"
#include "Map/YSortRenderer.h"
#include "Support/BattleTest.h"

#include <gmock/gmock.h>

namespace Keepstone
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

/// One route, and ground of 4 x 2 cells from (-4, -2) to (4, 2), all inside the placement area.
class MapTest : public EngineTest
{
public:
    MapTest()
    {
        // Spawn and junction are one object at the origin, and the only route starts there,
        // because a route that begins further than about 0.05 from the junction is refused.
        layout.spawnPoint = layout.entryJunction = Point({0, 0});
        layout.routes = {{"Loop", {layout.entryJunction, Point({5, 0})}}};
        layout.placementArea = {-4, -2, 8, 4};

        grid.cellSize = {2, 2};
        layers.backgroundGrid = grid;
        layers.groundTilemap = AddLayer({"####", "####"});
        map.Configure(layers);
    }

    static Handle<SceneObject> Point(Vec2 position)
    {
        SceneObject& object = SceneObject::Create("Point");
        object.SetPosition(Vec3(position, 0.0f));
        return object;
    }

    Tilemap& AddLayer(std::vector<std::string> rows = {})
    {
        Tilemap& layer = SceneObject::Create("Layer", &grid.Object()).Add<Tilemap>();
        // The origin is the lower left cell and the first string is the top row: "#..." over
        // "...." fills cell (-2, 0), whose centre is (-3, 1) in the world.
        layer.origin = {-2, -1};
        layer.rows = std::move(rows);
        // Only '#' is in the legend, so '.' leaves its cell empty.
        layer.legend["#"] = {};
        return layer;
    }

    // New slots are appended to layout.towerSlots, so the names begin with the slots that were
    // there before, and what one call adds is still there for the next.
    std::vector<std::string> GrassSlotNames()
    {
        PlacementSlots::EnsureSemanticGrassSlots(layout, map);
        std::vector<std::string> names;
        for (const Handle<TowerSlot>& slot : layout.towerSlots)
            names.push_back(slot->Object().Name());
        return names;
    }

    SceneMapLayout& layout = SceneObject::Create("Layout").Add<SceneMapLayout>();
    Grid& grid = SceneObject::Create("Grid").Add<Grid>();
    EditableMapAuthoring& map = SceneObject::Create("Map").Add<EditableMapAuthoring>();
    MapLayers layers;
    Battlefield battlefield;
};

// The gap in "Good" is skipped, which leaves two points, while "Stub" keeps a single point and is
// dropped. A start 0.05 from the junction passes and one at 0.0501 does not. In the last case the
// repeated slot and the empty one shrink to a single slot.
TEST_F(MapTest, ALayoutSkipsWhatIsMissingAndNamesItsFirstProblem)
{
    const Handle<TowerSlot> slot = PlacementSlots::Create("Slot", {});
    const Handle<SceneObject> corner = Point({5, 0});
    const SceneRoute good{"Good", {Point({0.05f, 0}), {}, corner}};
    const SceneRoute stub{"Stub", {corner, {}}};
    const struct
    {
        std::vector<SceneRoute> routes;
        SlotList slots;
        std::string_view error;
    } cases[] = {
        {{stub}, {slot}, "At least one route with two or more points is required."},
        {{good, {"Off", {Point({0.0501f, 0}), corner}}}, {slot}, "Route 'Off' must start at EntryJunction."},
        {{good}, {Handle<TowerSlot>()}, "At least one TowerSlot must be assigned."},
        {{stub, good}, {slot, {}, slot}, ""},
    };
    // The cases share both lists, so the checks after the loop also show that nothing of the
    // earlier builds remains beside the last result.
    std::vector<RoutePoints> routes;
    SlotList slots;
    for (const auto& test : cases)
    {
        layout.routes = test.routes;
        layout.towerSlots = test.slots;
        EXPECT_EQ(layout.TryBuildRuntimeData(routes, slots).error, test.error);
    }
    EXPECT_THAT(routes, ElementsAre(ElementsAre(Vec3(0.05f, 0, 0), Vec3(5, 0, 0))));
    EXPECT_THAT(slots, ElementsAre(slot));
}

// The columns have their centres at x = -3, -1, 1 and 3, and the area runs from -2.995 to 2.905.
// The centre at -3 is 0.005 outside and still counts; the one at 3 is 0.095 outside and does not.
// Of the six cells left, the road takes (-2, 0), the obstacle (-1, -1) and the authored slot (0,
// 0), so three get a slot.
TEST_F(MapTest, GrassSlotsAvoidRoadsObstaclesAuthoredSlotsAndWhatIsOutsideTheArea)
{
    layers.roadTilemap = AddLayer({"#...", "...."});
    layers.collisionTilemap = AddLayer({"....", ".#.."});
    map.Configure(layers);
    layout.towerSlots = {PlacementSlots::Create("Authored", {0.2f, 0.2f, 0})};
    layout.placementArea = {-2.995f, -2, 5.9f, 4};
    EXPECT_THAT(GrassSlotNames(), ElementsAre("Authored", "GrassSlot_Runtime_-02_-01", "GrassSlot_Runtime_00_-01",
                                              "GrassSlot_Runtime_-01_00"));
    EXPECT_THAT(log.Matching("[KPX]"), ElementsAre("[KPX] Added 3 semantic grass slots (4 total)."));
}

TEST_F(MapTest, AWiderSpacingThinsTheLatticeAndAnUnusableGridGivesNone)
{
    grid.cellSize = {0, 2};
    EXPECT_THAT(GrassSlotNames(), IsEmpty());
    grid.cellSize = {2, 2};
    MapLayers withoutGrid = layers;
    withoutGrid.backgroundGrid = {};
    map.Configure(withoutGrid);
    EXPECT_THAT(GrassSlotNames(), IsEmpty());

    map.Configure(layers);
    // A spacing of 4 over cells of 2 takes every second cell: columns -2 and 0, and row -1 alone,
    // since row 1 is past the ground. The two calls before added nothing, so the list still starts
    // empty.
    layout.placementCellSize = 4.0f;
    EXPECT_THAT(GrassSlotNames(), ElementsAre("GrassSlot_Runtime_-02_-01", "GrassSlot_Runtime_00_-01"));
}

// The authored slot stands at the origin, in cell (0, 0), so grass slots fill the other seven of
// the eight cells. The second load must find 1 + 7 = 8 slots again and not add another seven.
TEST_F(MapTest, LoadingGivesEverySlotOneHiddenHitBoxAndCanBeRepeated)
{
    TowerSlot& authored = SceneObject::Create("Authored").Add<TowerSlot>();
    authored.Object().Add<SpriteRenderer>();
    authored.occupied = true;
    layout.towerSlots = {authored};
    ASSERT_TRUE(battlefield.LoadSceneMap(nullptr));
    ASSERT_TRUE(battlefield.LoadSceneMap(&layout));
    EXPECT_EQ(battlefield.Slots().size(), 8u);
    EXPECT_FALSE(battlefield.SlotData().front().available);
    EXPECT_EQ(battlefield.PathData().back().position, Vec3(5, 0, 0));

    // The first pass sees the slots as loading leaves them, hidden; the switch at its end sets up
    // the second pass.
    for (const bool visible : {false, true})
    {
        for (const Handle<TowerSlot>& slot : battlefield.Slots())
        {
            const BoxCollider& hitBox = *slot->Object().Get<BoxCollider>();
            EXPECT_EQ(hitBox.size, Vec3(2.4f, 2.4f, 1));
            EXPECT_EQ(hitBox.IsEnabled(), visible);
            EXPECT_EQ(slot->meshRenderer->IsEnabled(), visible);
        }
        battlefield.SetSlotsVisible(true);
    }
}

TEST_F(MapTest, TheAreaToolReplacesEverySlotUnlessItsRectangleIsTooThin)
{
    ASSERT_TRUE(battlefield.LoadSceneMap(&layout));
    const Handle<TowerSlot> oldSlot = battlefield.Slots().front();
    SceneObject::Create("Camera").Add<Camera>().isMain = true;
    SlotAreaTool tool(battlefield);
    // Declared after the tool, so it is destroyed first, while the tool that its callback refers
    // to still exists.
    const Subscription frames = FrameEvents::Get().InputRead.Subscribe([&] { tool.HandleAreaSelection(2.0f); });

    tool.placingAreaMode = true;
    // Only 0.4 high, which is too thin: placing mode ends, but the old slots stay.
    DragMouse(ScreenPointOf({0, 0}), ScreenPointOf({4, 0.4f}));
    EXPECT_FALSE(tool.placingAreaMode);
    EXPECT_TRUE(oldSlot);

    tool.placingAreaMode = true;
    // Dragged from the upper right to the lower left, so the order of the corners must not matter.
    // At a spacing of 2, the 0.9 x 4.1 rectangle gives one column of two slots, and that column
    // stands at x = 1, just past the edge.
    DragMouse(ScreenPointOf({0.9f, 4.1f}), ScreenPointOf({0, 0}));
    EXPECT_FALSE(oldSlot);
    ASSERT_EQ(battlefield.Slots().size(), 2u);
    EXPECT_LT(Distance(battlefield.Slots().back()->Position(), Vec3(1, 3, 0)), 0.001f);
}

// Each repair uncovers the next message, so the steps follow the order in which the check looks at
// things.
TEST_F(MapTest, TheAuthoringCheckAsksForOneThingAfterAnother)
{
    const auto problem = [&] {
        map.Configure(layers);
        return map.TryValidate().error;
    };
    layers.backgroundGrid = {};
    EXPECT_EQ(problem(), "BackgroundGrid is required.");
    layers.backgroundGrid = grid;
    EXPECT_THAT(problem(), testing::StartsWith("Ground, Road, Decor"));
    // One empty tilemap fills all six fields, which is enough for the check to move on to the
    // roots.
    layers.roadTilemap = layers.groundDecorTilemap = layers.propsBackTilemap = layers.propsTilemap =
        layers.propsFrontTilemap = layers.collisionTilemap = AddLayer();
    EXPECT_EQ(problem(), "Independent Props and Landmarks roots are required.");
    layers.propsRoot = layers.landmarksRoot = layers.referenceOnlyRoot = Point({});
    map.collisionSetup = {true, true, true};
    EXPECT_THAT(problem(), testing::StartsWith("CollisionTilemap must have a hidden renderer"));
    layers.collisionTilemap->SetEnabled(false);
    EXPECT_EQ(problem(), "");
    grid.cellSize.y = 2.01f;
    EXPECT_EQ(problem(), "BackgroundGrid cell size must be 2 x 2 world units.");
    EXPECT_FALSE(layers.referenceOnlyRoot->IsActiveSelf());
}

TEST_F(MapTest, DepthSortingFollowsHeightWithHalvesToEven)
{
    SceneObject& prop = SceneObject::Create("Prop");
    const SpriteRenderer& renderer = prop.Add<SpriteRenderer>();
    prop.Add<YSortRenderer>();
    // The order is 1000 - 10 * height, rounded: -1.25 gives 1012.5 and becomes 1012, 0.25 gives
    // 997.5 and becomes 998, 0.75 gives 992.5 and becomes 992.
    for (const auto& [height, order] : {std::pair{2.0f, 980}, {-1.25f, 1012}, {0.25f, 998}, {0.75f, 992}})
    {
        prop.SetPosition({0, height, 0});
        Step();
        EXPECT_EQ(renderer.sortingOrder, order) << height;
    }
}

using ShippedMapTest = BattleTest;

TEST_F(ShippedMapTest, IsCompleteAndItsRoutesRunOnItsRoads)
{
    const GameManager& run = StartBattle();
    const EditableMapAuthoring& map = *World::Get().FindFirst<EditableMapAuthoring>();
    EXPECT_EQ(map.TryValidate().error, "");
    EXPECT_EQ(run.BattlePaths().size(), 3u);
    EXPECT_GE(run.Slots().size(), 36u);

    const Tilemap& road = *map.RoadTilemap();
    for (const RoutePoints& route : run.BattlePaths())
    {
        Vec3 walker = run.SpawnPoint() - Vec3(0, 1, 0);
        // The index runs one past the last corner and the remainder turns it into corner 0, so the
        // side that closes the loop is walked too.
        for (size_t corner = 0; corner <= route.size(); ++corner)
        {
            // The exact comparison ends because MoveTowards lands on a target within its reach.
            // Steps of 0.5 are a quarter of the 2-unit cell that the check above demands, so the
            // walk does not leap over a cell on its way.
            for (const Vec3& target = route[corner % route.size()]; walker != target;)
            {
                walker = MoveTowards(walker, target, 0.5f);
                ASSERT_TRUE(road.HasTile(road.WorldToCell(walker))) << walker.x << ", " << walker.y;
            }
        }
    }
}

} // namespace
} // namespace Keepstone
