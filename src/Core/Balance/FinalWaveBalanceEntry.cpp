/*
 * Turns the final wave's segments into a timed list of reinforcements, and checks the timing of
 * the wave and its boss. Each segment gives a count for four enemy types, which are mixed evenly
 * and spawned at a fixed interval. CreateSchedule appends the segments as they stand and doesn't
 * sort, so its list is in order of time only for a wave that Validate has accepted.
 */
#include "Core/Balance/FinalWaveBalanceEntry.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace Keepstone
{
namespace
{

// The progress of one type within a segment: how many it must spawn, and how many it has so far.
struct Quota
{
    EnemyType type;
    int target;
    int spawned = 0;
};

/// Each spawn goes to the type that is furthest behind its even share; the earlier type wins a tie.
void AppendInterleavedSegment(std::vector<FinalWaveSpawnEvent>& schedule, const FinalWaveSegmentBalanceEntry& segment)
{
    // The order of this array settles ties. With 2 grunts and 1 runner the shares at the first
    // spawn are 2/3 and 1/3, so a grunt comes first, then the runner, then the second grunt.
    std::array quotas{Quota{EnemyType::Grunt, segment.grunt}, Quota{EnemyType::Runner, segment.runner},
                      Quota{EnemyType::Tank, segment.tank}, Quota{EnemyType::Elite, segment.elite}};
    const std::int64_t total = segment.TotalCount();

    for (std::int64_t index = 0; index < total; ++index)
    {
        // The share counts the spawn being placed, hence index + 1. At the last index it equals
        // the target.
        const auto arrears = [index, total](const Quota& quota) {
            const float share =
                static_cast<float>(index + 1) * static_cast<float>(quota.target) / static_cast<float>(total);
            return share - static_cast<float>(quota.spawned);
        };

        Quota* next = nullptr;
        for (Quota& quota : quotas)
        {
            // A type that has met its target is passed over, and the strict comparison keeps the
            // earlier type on a tie.
            if (quota.spawned < quota.target && (!next || arrears(quota) > arrears(*next)))
                next = &quota;
        }
        if (!next)
            return;
        ++next->spawned;
        // Each time is worked out from the start of the segment, so rounding errors don't add up
        // from spawn to spawn.
        schedule.push_back({next->type, segment.startTime + segment.interval * static_cast<float>(index)});
    }
}

// Single counts may be zero, but a segment must spawn something.
bool IsValid(const FinalWaveSegmentBalanceEntry& segment)
{
    return segment.startTime >= 0.0f && segment.interval > 0.0f &&
           std::min({segment.grunt, segment.runner, segment.tank, segment.elite}) >= 0 && segment.TotalCount() > 0;
}

} // namespace

// The second phase must begin at a lower health ratio than the first, as with 0.7 and 0.35. A NaN
// fails, because each comparison has to be true.
bool BossBalanceEntry::IsValid() const
{
    return secondPhaseHealthRatio > 0.0f && secondPhaseHealthRatio < firstPhaseHealthRatio &&
           firstPhaseHealthRatio < 1.0f && enrageAfter > 0.0f && enrageInterval > 0.0f;
}

std::int64_t FinalWaveBalanceEntry::ReinforcementCount() const
{
    std::int64_t count = 0;
    for (const FinalWaveSegmentBalanceEntry& segment : segments)
        count += segment.TotalCount();
    return count;
}

std::vector<FinalWaveSpawnEvent> FinalWaveBalanceEntry::CreateSchedule() const
{
    std::vector<FinalWaveSpawnEvent> schedule;
    for (const FinalWaveSegmentBalanceEntry& segment : segments)
        AppendInterleavedSegment(schedule, segment);
    return schedule;
}

Validation FinalWaveBalanceEntry::Validate() const
{
    if (bossPreDelay < 0.0f || observationTargetSeconds <= 0.0f || timeLimitSeconds <= 0.0f)
        return Validation::Invalid("finalWave timing values are invalid");
    if (segments.empty())
        return Validation::Invalid("finalWave.segments is empty");

    int number = 0;
    std::int64_t spawns = 0;
    // Below zero, so that a first segment may start at time 0.
    float previousEnd = -1.0f;
    for (const FinalWaveSegmentBalanceEntry& segment : segments)
    {
        ++number;
        // The sum runs over all segments, so the limit holds for the whole wave and the message
        // names the segment that exceeds it.
        spawns += segment.TotalCount();
        if (!IsValid(segment) || spawns > MaxScheduledSpawns)
            return Validation::Invalid(fmt::format("finalWave segment {} is invalid", number));
        if (segment.startTime <= previousEnd)
            return Validation::Invalid(fmt::format("finalWave segment {} overlaps the previous segment", number));
        // The end is the time of the last spawn, one interval fewer than there are spawns. Five
        // spawns from 10 at interval 2 end at 18, and the next segment must start later than that.
        previousEnd = segment.startTime + segment.interval * static_cast<float>(segment.TotalCount() - 1);
    }
    return Validation::Valid();
}

} // namespace Keepstone
