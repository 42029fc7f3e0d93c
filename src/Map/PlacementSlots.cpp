/*
 * Creates tower slots, brings existing ones to a common shape, and fills the open grass of a
 * painted map with them. EnsureSemanticGrassSlots asks FindOpenCells for cells that GrassLattice
 * accepts and no slot occupies yet, then makes a slot on each and appends it to the layout. Create
 * and Normalize share the setup, so slots made here and slots placed in the scene end up with the
 * same scale, sprite and hit box.
 */
#include "Map/PlacementSlots.h"

#include "Art/ArtAssets.h"
#include "Engine/Base/Format.h"
#include "Engine/Base/Log.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Tilemap.h"
#include "Engine/Scene/SceneObject.h"
#include "Map/EditableMapAuthoring.h"
#include "Map/SceneMapLayout.h"
#include "Map/TowerSlot.h"

namespace Keepstone::PlacementSlots
{

namespace
{

constexpr int SortingOrder = 5;

/// Keeps a cell whose centre lies on the edge of the placement area inside it.
constexpr float AreaTolerance = 0.01f;

/// The cells of a map on which a grass slot may stand.
class GrassLattice
{
public:
    // Needs a ground layer and a grid with non-zero cell sizes, which EnsureSemanticGrassSlots
    // checks beforehand. Members are initialised in the order they are declared, so ground and
    // area must stay declared ahead of origin, which is computed from them.
    GrassLattice(const SceneMapLayout& layout, const EditableMapAuthoring& tiles)
        : map(tiles),
          ground(*tiles.GroundTilemap()),
          area(layout.placementArea),
          origin(ground.WorldToCell(Vec3(area.Min(), 0.0f))),
          step(StepFor(layout.placementCellSize, tiles.BackgroundGrid()->cellSize.x),
               StepFor(layout.placementCellSize, tiles.BackgroundGrid()->cellSize.y))
    {
    }

    bool Contains(Vec2i cell) const { return IsFreeGround(cell) && IsOnLattice(cell) && IsInArea(cell); }

private:
    // Rounds up, so slots are never closer than the spacing asked for: a spacing of 3 on cells of
    // 2 gives a step of 2 cells, or 4 units. At least 1, as the step is used as a divisor.
    static int StepFor(float spacing, float cellSize) { return std::max(CeilToInt(spacing / std::abs(cellSize)), 1); }

    bool IsFreeGround(Vec2i cell) const
    {
        // A missing road or collision layer covers nothing, so the ground alone then decides.
        const auto covers = [cell](const Tilemap* layer) { return layer != nullptr && layer->HasTile(cell); };
        return ground.HasTile(cell) && !covers(map.RoadTilemap()) && !covers(map.CollisionTilemap());
    }

    bool IsOnLattice(Vec2i cell) const
    {
        // Widened to 64 bits so that the subtraction cannot overflow. Cells below the origin work
        // too, since only a remainder of zero counts: from -3 to an origin of 1 is -4, which a
        // step of 2 divides.
        return (int64_t{cell.x} - origin.x) % step.x == 0 && (int64_t{cell.y} - origin.y) % step.y == 0;
    }

    bool IsInArea(Vec2i cell) const
    {
        const Vec3 center = ground.CellCenterWorld(cell);
        return center.x >= area.x - AreaTolerance && center.x <= area.XMax() + AreaTolerance &&
               center.y >= area.y - AreaTolerance && center.y <= area.YMax() + AreaTolerance;
    }

    const EditableMapAuthoring& map;
    const Tilemap& ground;
    Rect area;
    Vec2i origin;
    Vec2i step;
};

std::vector<Vec2i> FindOpenCells(const SceneMapLayout& layout, const EditableMapAuthoring& map)
{
    const Tilemap& ground = *map.GroundTilemap();
    std::vector<Vec2i> taken;
    // Cells that already hold a slot are skipped, so running this again on the same layout does
    // not stack a second slot there.
    for (const Handle<TowerSlot>& slot : layout.towerSlots)
    {
        if (slot)
            taken.push_back(ground.WorldToCell(slot->Position()));
    }

    const GrassLattice lattice(layout, map);
    const CellBounds bounds = ground.Bounds();
    std::vector<Vec2i> open;
    for (Vec2i cell = bounds.min; cell.y < bounds.max.y; ++cell.y)
    {
        // Each row starts again at the left edge; the upper bounds are exclusive.
        for (cell.x = bounds.min.x; cell.x < bounds.max.x; ++cell.x)
        {
            if (lattice.Contains(cell) && std::ranges::find(taken, cell) == taken.end())
                open.push_back(cell);
        }
    }
    return open;
}

} // namespace

TowerSlot& Create(std::string name, Vec3 position, SceneObject* parent)
{
    SceneObject& object = SceneObject::Create(std::move(name), parent);
    object.SetPosition(position);
    // Added before Normalize, which looks for this renderer to give it the sprite and link it to
    // the slot.
    object.Add<SpriteRenderer>().sortingOrder = SortingOrder;

    TowerSlot& slot = object.Add<TowerSlot>();
    Normalize(slot);
    slot.SetVisible(false);
    return slot;
}

void Normalize(TowerSlot& slot)
{
    SceneObject& object = slot.Object();
    object.SetLocalScale(PlacementSlotVisualScale);

    // The slot's own renderer is preferred. If it is missing or of another kind, the object's
    // sprite renderer takes its place; with neither, the sprite is skipped but the hit box is
    // still set.
    auto* renderer = dynamic_cast<SpriteRenderer*>(slot.meshRenderer.Get());
    if (renderer == nullptr)
        renderer = object.Get<SpriteRenderer>();
    if (renderer != nullptr)
    {
        renderer->sprite = ArtAssets::GetImportedSprite("slot");
        slot.meshRenderer = renderer;
    }

    // Reuses a collider that is already there, so normalising a slot twice leaves it with one.
    BoxCollider& hitBox = object.GetOrAdd<BoxCollider>();
    hitBox.isTrigger = true;
    hitBox.size = {PlacementSlotHitSize, PlacementSlotHitSize, 1.0f};
}

void EnsureSemanticGrassSlots(SceneMapLayout& layout, const EditableMapAuthoring& map)
{
    const Grid* grid = map.BackgroundGrid();
    if (map.GroundTilemap() == nullptr || grid == nullptr || grid->cellSize.x == 0.0f || grid->cellSize.y == 0.0f)
        return;

    const std::vector<Vec2i> cells = FindOpenCells(layout, map);
    // Leaves before the parent is created, so a map without open cells gets no empty object.
    if (cells.empty())
        return;

    SceneObject& parent = SceneObject::Create("RuntimeGrassSlots", &layout.Object());
    for (const Vec2i& cell : cells)
    {
        TowerSlot& slot =
            Create(fmt::format("GrassSlot_Runtime_{}_{}", Format::Padded(cell.x, 2), Format::Padded(cell.y, 2)),
                   map.GroundTilemap()->CellCenterWorld(cell), &parent);
        slot.Object().Get<SpriteRenderer>()->color = slot.freeColor;
        layout.towerSlots.emplace_back(slot);
    }
    Log::Info("[KPX] Added {} semantic grass slots ({} total).", cells.size(), layout.towerSlots.size());
}

} // namespace Keepstone::PlacementSlots
