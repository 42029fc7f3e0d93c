/// The battlefield as a scene authors it: its bounds, where enemies enter, their routes and the tower slots.
#pragma once

#include "Core/Data/Validation.h"
#include "Engine/Base/Rect.h"
#include "Engine/Scene/Component.h"

#include <string>
#include <vector>

namespace Keepstone
{

class TowerSlot;

/// The corners of a loop in walking order. The last leads back to the first.
using RoutePoints = std::vector<Vec3>;
using SlotList = std::vector<Handle<TowerSlot>>;

struct SceneRoute
{
    std::string routeName = "Main Loop";
    std::vector<Handle<SceneObject>> points;

    void Describe(Fields& fields);
};

class SceneMapLayout final : public Component
{
public:
    Vec2 mapMin{-16.0f, -9.0f};
    Vec2 mapMax{16.0f, 9.0f};

    Handle<SceneObject> spawnPoint;
    Handle<SceneObject> entryJunction; ///< Every route begins here.

    /// Where grass slots are generated, and how far apart at least, in world units.
    Rect placementArea{-9.0f, -5.5f, 18.0f, 11.0f};
    float placementCellSize = 1.5f;
    bool slotsHiddenByDefault = true; ///< Loading hides the slots whatever this says.

    std::vector<SceneRoute> routes;
    SlotList towerSlots; ///< Loading appends the grass slots.

    /// Replaces the lists with the routes of two or more points and the distinct slots. Missing references are skipped.
    Validation TryBuildRuntimeData(std::vector<RoutePoints>& destinationRoutes, SlotList& destinationSlots) const;

    void Describe(Fields& fields) override;
};

} // namespace Keepstone
