/// A finite list of timed spawns, and how far a stage has come through it.
#pragma once

#include "Core/Data/WaveDefinition.h"

#include <optional>
#include <span>
#include <vector>

namespace Keepstone
{

class ReinforcementSchedule
{
public:
    ReinforcementSchedule() = default;

    /// The events must be in time order.
    explicit ReinforcementSchedule(std::vector<FinalWaveSpawnEvent> timedSpawns) : events(std::move(timedSpawns)) {}

    std::span<const FinalWaveSpawnEvent> Events() const { return events; }
    int Total() const { return static_cast<int>(events.size()); }
    int Spawned() const { return static_cast<int>(nextSpawnIndex); }
    bool IsExhausted() const { return nextSpawnIndex == events.size(); }

    /// Takes the next event when its time has come.
    std::optional<FinalWaveSpawnEvent> TakeDue(float now)
    {
        if (IsExhausted() || now + TimeTolerance < events[nextSpawnIndex].spawnTime)
            return std::nullopt;
        return events[nextSpawnIndex++];
    }

private:
    /// Keeps a sum of frame times from missing an event by a rounding error.
    static constexpr float TimeTolerance = 0.0001f;

    std::vector<FinalWaveSpawnEvent> events;
    size_t nextSpawnIndex = 0;
};

} // namespace Keepstone
