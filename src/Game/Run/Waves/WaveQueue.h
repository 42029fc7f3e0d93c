/// The enemies that a regular wave has still to send, and the timer between them.
/// At most one enemy is due a frame, and the timer drops whatever it overshoots.
#pragma once

#include "Core/Data/WaveDefinition.h"

#include <optional>
#include <span>
#include <vector>

namespace Keepstone
{

struct RunContent;

class WaveQueue
{
public:
    static constexpr float MinimumInterval = 0.05f;

    WaveQueue() = default;

    /// Queues the wave's groups fastest first, so that they spread out instead of bunching up behind the slow.
    /// A wave that builds up to a boss keeps its authored order.
    WaveQueue(const RunContent& content, int waveNumber);

    std::span<const WaveSpawnEntry> Entries() const { return currentWaveSpawnEntries; }
    bool IsEmpty() const { return currentWaveEntryIndex == currentWaveSpawnEntries.size(); }

    /// The enemy that is due now, if any.
    std::optional<EnemyType> Advance(float deltaTime);

private:
    std::vector<WaveSpawnEntry> currentWaveSpawnEntries;
    size_t currentWaveEntryIndex = 0;
    int currentWaveEntrySpawned = 0;
    bool currentWaveEntryDelayApplied = false;
    float waveSpawnTimer = 0.0f;
};

} // namespace Keepstone
