/*
 * Builds the short text that announces the next wave, choosing between a notice for the final
 * wave, a roomy list of four enemy types, and a denser one of seven when support enemies take
 * part.
 */
#include "Game/Run/Waves/WavePreview.h"

#include "Engine/Base/Math.h"

#include <fmt/core.h>

namespace Keepstone
{

std::string DescribeNextWave(std::span<const WaveDefinition> waves, int currentWaveNumber)
{
    if (waves.empty())
        return "等待哨守";

    // The number counts from 1 and the index from 0, so the current number is already the index of
    // the next wave: during wave 3 of 10, index 3 is wave 4. Before the first wave, 0 gives wave
    // 1.
    const int index = Clamp(currentWaveNumber, 0, static_cast<int>(waves.size()) - 1);
    const WaveDefinition& wave = waves[static_cast<size_t>(index)];
    if (wave.finalWave)
        return "最终波\n首领与持续增援";

    // A type may appear in several groups, so their counts are added up.
    const auto count = [&wave](EnemyType type) {
        int64_t sum = 0;
        for (const WaveSpawnEntry& entry : wave.entries)
            sum += entry.enemyType == type ? entry.count : 0;
        return sum;
    };

    using enum EnemyType;
    if (count(Drummer) + count(Shaman) + count(Warlord) <= 0)
    {
        return fmt::format("下波 {} · {} 敌人\n步兵 {}  狼骑 {}\n盾卫 {}  法师 {}", index + 1, wave.TotalSpawnCount(),
                           count(Grunt), count(Runner), count(Tank), count(Elite));
    }
    return fmt::format("下波 {} · {} 敌人\n步{} 狼{} 盾{} 法{}\n战鼓{} 萨满{} 督军{}", index + 1,
                       wave.TotalSpawnCount(), count(Grunt), count(Runner), count(Tank), count(Elite), count(Drummer),
                       count(Shaman), count(Warlord));
}

} // namespace Keepstone
