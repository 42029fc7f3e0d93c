/// Makes tower slots, and gives every slot the same look and hit box wherever it came from.
#pragma once

#include "Engine/Base/Math.h"

#include <string>

namespace Keepstone
{

class EditableMapAuthoring;
class SceneMapLayout;
class SceneObject;
class TowerSlot;

namespace PlacementSlots
{

inline constexpr float PlacementSlotVisualScale = 0.68f;
inline constexpr float PlacementSlotHitSize = 2.4f;

/// A hero that is dropped beside every slot goes to the nearest free one within this distance.
inline constexpr float PlacementSlotSnapRadius = 1.35f;

/// A new, hidden slot.
TowerSlot& Create(std::string name, Vec3 position, SceneObject* parent = nullptr);

void Normalize(TowerSlot& slot);

/// Adds a slot to the layout for each free ground cell of its placement lattice that has none yet, row by row from the
/// bottom. A map without a ground layer or a usable grid gets none.
void EnsureSemanticGrassSlots(SceneMapLayout& layout, const EditableMapAuthoring& map);

} // namespace PlacementSlots
} // namespace Keepstone
