/*
 * Checks that apply to any list of wave groups, one on a single group's timing and one on the
 * total number of spawns.
 */
#include "Core/Balance/WaveBalanceEntry.h"

#include "Core/Data/Validation.h"
#include "Core/Data/WaveDefinition.h"

#include <algorithm>
#include <cstdint>

namespace Keepstone
{

bool WaveGroupBalanceEntry::HasSoundTiming() const
{
    return count >= 1 && IsFinitePositive(interval) && IsFiniteAtLeast(preDelay, 0.0f);
}

bool IsWithinSpawnLimit(const std::vector<WaveGroupBalanceEntry>& groups)
{
    // Negative counts add 0, so they cannot offset an excess elsewhere.
    std::int64_t total = 0;
    for (const WaveGroupBalanceEntry& group : groups)
        total += std::max(group.count, 0);
    return total <= MaxScheduledSpawns;
}

} // namespace Keepstone
