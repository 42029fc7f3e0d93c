/// How much of the enemies' way a hero would have in range.
#pragma once

#include "Engine/Base/Math.h"

#include <vector>

namespace Keepstone
{

class GameManager;
class TowerSlot;

struct SlotCoverage
{
    TowerSlot* slot = nullptr;

    /// The part of a lap that is in range, as the mean over the routes: 0 to 1.
    float share = 0.0f;
};

/// The free slots, best first.
std::vector<SlotCoverage> RankFreeSlots(const GameManager& run, float range);

} // namespace Keepstone
