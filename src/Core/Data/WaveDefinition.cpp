/*
 * Names the fields of a wave and its groups for a Fields visitor, and refuses a wave that would
 * spawn too many enemies.
 */
#include "Core/Data/WaveDefinition.h"

#include "Engine/Resources/Fields.h"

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

void WaveSpawnEntry::Describe(Fields& fields)
{
    fields("enemyType", enemyType);
    fields("count", count);
    fields("spawnInterval", spawnInterval);
    fields("preDelay", preDelay);
}

void WaveDefinition::Describe(Fields& fields)
{
    fields("waveName", waveName);
    fields("entries", entries);
    fields("intermission", intermission);
    fields("finalWave", finalWave);

    // Runs after the entries are visited, so it counts what they now hold. The saturating total
    // cannot wrap round to a small number and slip under the limit.
    if (TotalSpawnCount() > MaxScheduledSpawns && fields.Source() != nullptr)
        fields.Source()->Fail("the wave has too many enemies");
}

} // namespace Keepstone
