// A wave as a balance file spells it. Times are seconds.
#pragma once

#include <string>
#include <vector>

namespace Keepstone
{

class Fields;

/// The number of the last wave of a configured run, which holds the boss.
inline constexpr int FinalWaveNumber = 25;

struct WaveGroupBalanceEntry
{
    std::string type;
    int count = 0;
    float interval = 0.0f;
    float preDelay = 0.0f; ///< Waited before the group's first spawn.

    /// At least one spawn, a finite positive interval and a finite delay that is not negative.
    bool HasSoundTiming() const;

    void Describe(Fields& fields);
};

struct WaveBalanceEntry
{
    int number = 0;
    std::vector<WaveGroupBalanceEntry> groups;

    void Describe(Fields& fields);
};

/// Whether the groups together stay within MaxScheduledSpawns.
bool IsWithinSpawnLimit(const std::vector<WaveGroupBalanceEntry>& groups);

} // namespace Keepstone
