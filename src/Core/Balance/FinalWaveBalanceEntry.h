// The last fight of a run: the boss's phases, and the reinforcements that come with it. Times are seconds.
#pragma once

#include "Core/Data/Validation.h"
#include "Core/Data/WaveDefinition.h"

#include <cstdint>
#include <vector>

namespace Keepstone
{

class Fields;

struct BossBalanceEntry
{
    /// The fractions of its health at which the boss enters its second and third phase.
    float firstPhaseHealthRatio = 0.7f;
    float secondPhaseHealthRatio = 0.4f;
    float enrageAfter = 240.0f;
    float enrageInterval = 10.0f;

    bool IsValid() const;

    void Describe(Fields& fields);
};

/// One block of reinforcements, spawned at an even pace with its types interleaved.
struct FinalWaveSegmentBalanceEntry
{
    float startTime = 0.0f; ///< From the start of the schedule.
    float interval = 1.0f;
    int grunt = 0;
    int runner = 0;
    int tank = 0;
    int elite = 0;

    std::int64_t TotalCount() const { return std::int64_t{grunt} + runner + tank + elite; }

    void Describe(Fields& fields);
};

struct FinalWaveBalanceEntry
{
    float bossPreDelay = 5.0f;
    float observationTargetSeconds = 180.0f; ///< The length of fight that the run's metrics compare with.
    bool hardTimeLimitEnabled = false;
    float timeLimitSeconds = 180.0f;
    std::vector<FinalWaveSegmentBalanceEntry> segments;

    std::int64_t ReinforcementCount() const;

    /// The reinforcements of a valid entry, in time order.
    std::vector<FinalWaveSpawnEvent> CreateSchedule() const;

    Validation Validate() const;

    void Describe(Fields& fields);
};

} // namespace Keepstone
