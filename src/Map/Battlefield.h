/// The map as a run plays on it: routes as plain points, the bounds of the camera, and the tower slots.
#pragma once

#include "Core/Data/MapPoints.h"
#include "Map/SceneMapLayout.h"

namespace Keepstone
{

class Battlefield
{
public:
    /// Builds everything from the layout, or from the scene's first when it is null, and hides the slots.
    /// False, with one logged error, when the layout is missing or invalid.
    bool LoadSceneMap(SceneMapLayout* sceneMap);

    /// At least one once the map has loaded.
    const std::vector<RoutePoints>& BattlePaths() const { return battlePaths; }
    int RouteCount() const { return static_cast<int>(battlePaths.size()); }
    Vec3 SpawnPoint() const { return spawnPoint; }
    Vec3 EntryJunction() const { return entryJunction; }
    Vec2 MapMin() const { return mapMin; }
    Vec2 MapMax() const { return mapMax; }

    const SlotList& Slots() const { return slots; }
    bool SlotsVisible() const { return slotsVisible; }
    void SetSlotsVisible(bool visible);

    /// The free slot nearest to the point within the snap radius; of equally near ones, the last.
    TowerSlot* FindFreeSlotNear(Vec2 point) const;

    /// Replaces every slot by a grid over the area, of one cell at least.
    void GenerateSlotsFromArea(const Rect& area, float cellSize);

    /// The first route and the slots, as plain records.
    std::vector<PathPointData> PathData() const;
    std::vector<TowerSlotData> SlotData() const;

private:
    std::vector<RoutePoints> battlePaths;
    Vec3 spawnPoint{};
    Vec3 entryJunction{};
    Vec2 mapMin{-14.0f};
    Vec2 mapMax{14.0f};
    SlotList slots;
    bool slotsVisible = false;
};

} // namespace Keepstone
