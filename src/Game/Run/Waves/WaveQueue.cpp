/*
 * Holds the groups of a wave in sending order and releases their enemies one at a time. The
 * constructor copies and sorts the groups; Advance then walks them with an index, a count within
 * the group and a single timer that serves both delays and intervals.
 */
#include "Game/Run/Waves/WaveQueue.h"

#include "Engine/Base/Format.h"
#include "Engine/Base/Log.h"
#include "Game/Run/RunContent.h"

#include <algorithm>

namespace Keepstone
{

WaveQueue::WaveQueue(const RunContent& content, int waveNumber)
{
    const WaveDefinition& wave = content.waveDefinitions.at(static_cast<size_t>(waveNumber - 1));
    std::vector<WaveSpawnEntry>& entries = currentWaveSpawnEntries;
    entries = wave.entries;
    // Advance ends a group when its count is met exactly, which a group of zero or fewer would
    // never do.
    std::erase_if(entries, [](const WaveSpawnEntry& entry) { return entry.count <= 0; });

    const bool holdsBoss = std::ranges::count(entries, EnemyType::Boss, &WaveSpawnEntry::enemyType) > 0;
    if (wave.finalWave || holdsBoss || content.MiniBossStageAfter(waveNumber) != nullptr)
        return;

    // An insertion sort, so that groups of equal speed keep their authored order.
    const auto speedOf = [&](const WaveSpawnEntry& entry) {
        return content.CreateEnemy(entry.enemyType, waveNumber, TrialOverride::Allowed)->moveSpeed;
    };
    for (auto next = entries.begin(); next != entries.end(); ++next)
    {
        // Everything before next is already sorted from fast to slow. Speeds 2, 3, 2 become 3, 2,
        // 2: upper_bound places a group behind its equals, so the first 2 stays ahead of the
        // second.
        const auto place = std::ranges::upper_bound(entries.begin(), next, speedOf(*next), std::greater{}, speedOf);
        std::rotate(place, next, next + 1);
    }
}

std::optional<EnemyType> WaveQueue::Advance(float deltaTime)
{
    waveSpawnTimer -= deltaTime;
    if (waveSpawnTimer > 0.0f || IsEmpty())
        return std::nullopt;

    const WaveSpawnEntry& entry = currentWaveSpawnEntries[currentWaveEntryIndex];
    // The delay is armed once per group, on top of the interval left by the previous one. After an
    // interval of 1 and with a preDelay of 2, the group's first enemy comes about 3 seconds after
    // the last one.
    if (entry.preDelay > 0.0f && !currentWaveEntryDelayApplied)
    {
        currentWaveEntryDelayApplied = true;
        waveSpawnTimer = entry.preDelay;
        if (entry.enemyType == EnemyType::Boss)
            Log::Warning("[Boss] 首领将在 {} 秒后进入战场。", Format::Fixed(entry.preDelay, 0));
        return std::nullopt;
    }

    waveSpawnTimer = std::max(entry.spawnInterval, MinimumInterval);
    if (++currentWaveEntrySpawned == entry.count)
    {
        ++currentWaveEntryIndex;
        currentWaveEntrySpawned = 0;
        currentWaveEntryDelayApplied = false;
    }
    return entry.enemyType;
}

} // namespace Keepstone
