/*
 * Takes the routes, bounds and tower slots of a scene layout and answers queries about them.
 * LoadSceneMap fills the members, and the placement and record methods then work on that state.
 * GenerateSlotsFromArea can swap the slots for a plain grid, leaving the routes and bounds as they
 * are. Slots are held by handles that may have lost their object, so the loops outside loading
 * test each one before use.
 */
#include "Map/Battlefield.h"

#include "Engine/Base/Log.h"
#include "Engine/Scene/World.h"
#include "Map/EditableMapAuthoring.h"
#include "Map/PlacementSlots.h"
#include "Map/TowerSlot.h"

#include <utility>

namespace Keepstone
{

bool Battlefield::LoadSceneMap(SceneMapLayout* sceneMap)
{
    if (sceneMap == nullptr)
        sceneMap = World::Get().FindFirst<SceneMapLayout>();
    if (sceneMap == nullptr)
    {
        Log::Error("[KPX] SceneMapLayout is missing. "
                   "Rebuild the authored map from Tools/Tower Defense/Rebuild Single Loop Scene Map.");
        return false;
    }

    // Has to run before the runtime data is built, because it adds its slots to the layout that
    // the build reads.
    if (const auto* map = World::Get().FindFirst<EditableMapAuthoring>())
        PlacementSlots::EnsureSemanticGrassSlots(*sceneMap, *map);
    if (const Validation validation = sceneMap->TryBuildRuntimeData(battlePaths, slots); !validation)
    {
        Log::Error("[KPX] Invalid SceneMapLayout: {}", validation.error);
        return false;
    }

    for (const Handle<TowerSlot>& slot : slots)
        PlacementSlots::Normalize(*slot);
    spawnPoint = sceneMap->spawnPoint->Position();
    entryJunction = sceneMap->entryJunction->Position();
    mapMin = sceneMap->mapMin;
    mapMax = sceneMap->mapMax;
    SetSlotsVisible(false);
    return true;
}

void Battlefield::SetSlotsVisible(bool visible)
{
    // Kept apart from the slots themselves, so the flag holds even when there are none.
    slotsVisible = visible;
    for (const Handle<TowerSlot>& slot : slots)
    {
        if (slot)
            slot->SetVisible(visible);
    }
}

TowerSlot* Battlefield::FindFreeSlotNear(Vec2 point) const
{
    TowerSlot* nearest = nullptr;
    // Distances stay squared to spare the root: a slot 3 across and 4 up counts as 25. The
    // starting value is the snap limit, so null comes back when no free slot lies within it.
    float nearestDistance = PlacementSlots::PlacementSlotSnapRadius * PlacementSlots::PlacementSlotSnapRadius;
    for (const Handle<TowerSlot>& slot : slots)
    {
        if (!slot || slot->occupied)
            continue;
        if (const float distance = LengthSquared(Vec2(slot->Position()) - point); distance <= nearestDistance)
        {
            nearest = slot.Get();
            nearestDistance = distance;
        }
    }
    return nearest;
}

void Battlefield::GenerateSlotsFromArea(const Rect& area, float cellSize)
{
    // The member is emptied first, so it never lists slots that are being destroyed.
    for (const Handle<TowerSlot>& slot : std::exchange(slots, {}))
    {
        if (slot)
            slot->Object().Destroy();
    }

    cellSize = std::max(cellSize, 1.0f);
    // Only whole cells are laid: an area of 10 by 7 with cells of 3 gets 3 columns and 2 rows,
    // leaving a strip of 1 free at the far edges. The first centre lies 1.5 in from the minimum
    // corner.
    const int rows = std::max(FloorToInt(area.height / cellSize), 1);
    const int columns = std::max(FloorToInt(area.width / cellSize), 1);
    for (int row = 0; row < rows; ++row)
    {
        for (int column = 0; column < columns; ++column)
        {
            const Vec2 center = area.Min() + cellSize / 2.0f + cellSize * Vec2(column, row);
            TowerSlot& slot = PlacementSlots::Create("TowerSlot_Grid", Vec3(center, 0.0f));
            slot.SetVisual(true, false);
            slots.emplace_back(slot);
        }
    }
    SetSlotsVisible(false);
    Log::Info("[KPX] Generated {} grid tower slots in placement area.", slots.size());
}

std::vector<PathPointData> Battlefield::PathData() const
{
    std::vector<PathPointData> points;
    if (!battlePaths.empty())
    {
        for (const Vec3& position : battlePaths.front())
            points.push_back({position});
    }
    return points;
}

std::vector<TowerSlotData> Battlefield::SlotData() const
{
    std::vector<TowerSlotData> records;
    for (const Handle<TowerSlot>& slot : slots)
    {
        // Lost slots are left out, so a record's index need not match the index in Slots().
        if (slot)
            records.push_back({slot->Position(), !slot->occupied});
    }
    return records;
}

} // namespace Keepstone
