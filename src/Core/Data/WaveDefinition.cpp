#include "Core/Data/WaveDefinition.h"

#include "Engine/Base/Math.h"

#include <algorithm>

namespace Keepstone
{

int WaveDefinition::TotalSpawnCount() const
{
    int total = 0;
    for (const WaveSpawnEntry& entry : entries)
        total = SaturatingAdd(total, std::max(entry.count, 0));
    return total;
}

} // namespace Keepstone
