/*
 * Stores timed slows in a vector sorted by serial, and the other statuses as plain expiry times
 * and counters. Queries compare expiry with the given time themselves, so RefreshSlow only frees
 * space and may run late without changing an answer.
 */
#include "Game/Enemies/EnemyStatuses.h"

#include "Engine/Base/Math.h"

#include <algorithm>
#include <utility>

namespace Keepstone
{
namespace
{

// The binary search relies on the sort order. Ids of different origins may share a serial, so
// callers still look for the full id within the range.
auto WithSerial(auto& slows, std::int64_t serial)
{
    return std::ranges::equal_range(slows, serial, {}, [](const auto& slow) { return slow.id.serial; });
}

} // namespace

SlowSourceId EnemyStatuses::SetSlow(SlowSourceId id, float amount, double expiresAt)
{
    // Each anonymous call gets a new serial and so adds a slow; the returned id is needed to ask
    // about it later.
    if (id.origin == SlowSourceId::Origin::Anonymous)
        id.serial = ++nextAnonymousSlowId;

    const SlowSource slow{id, amount, expiresAt};
    const auto sameSerial = WithSerial(slowSources, id.serial);
    if (const auto earlier = std::ranges::find(sameSerial, id, &SlowSource::id); earlier != sameSerial.end())
        *earlier = slow;
    else
        slowSources.insert(sameSerial.end(), slow);
    return id;
}

void EnemyStatuses::RefreshSlow(double now)
{
    std::erase_if(slowSources, [now](const SlowSource& slow) { return now >= slow.expiresAt; });
}

float EnemyStatuses::StrongestSlow(double now) const
{
    float strongest = 0.0f;
    for (const SlowSource& slow : slowSources)
    {
        if (now < slow.expiresAt)
            strongest = std::max(strongest, slow.amount);
    }
    return strongest;
}

bool EnemyStatuses::IsSlowActive(const SlowSourceId& id, double now) const
{
    const auto sameSerial = WithSerial(slowSources, id.serial);
    const auto slow = std::ranges::find(sameSerial, id, &SlowSource::id);
    return slow != sameSerial.end() && now < slow->expiresAt;
}

void EnemyStatuses::StunUntil(double time)
{
    stunExpiresAt = std::max(stunExpiresAt, time);
}

void EnemyStatuses::FreezeUntil(double time)
{
    freezeExpiresAt = std::max(freezeExpiresAt, time);
}

bool EnemyStatuses::AddCold(int stacks, int freezeThreshold)
{
    // With a threshold of 5, 4 stacks plus 3 trigger and reset to 0; the surplus 2 are lost.
    // Negative stacks count as none, and a threshold below 1 as 1.
    coldStacks = SaturatingAdd(coldStacks, std::max(stacks, 0));
    if (coldStacks < std::max(freezeThreshold, 1))
        return false;
    coldStacks = 0;
    return true;
}

void EnemyStatuses::AddStaticMarks(int amount)
{
    // A negative amount takes marks away, down to 0.
    staticMarks = Clamp(SaturatingAdd(staticMarks, amount), 0, MaxStaticMarks);
}

int EnemyStatuses::ConsumeStaticMarks()
{
    return std::exchange(staticMarks, 0);
}

} // namespace Keepstone
