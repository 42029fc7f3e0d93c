// The slows, stun, freeze, cold and static marks on one enemy. Times are seconds on its combat clock.
// Immunities are not known here: the enemy decides what it accepts.
#pragma once

#include "Game/Enemies/SlowSourceId.h"

#include <vector>

namespace Keepstone
{

class EnemyStatuses
{
public:
    static constexpr int MaxStaticMarks = 5;

    /// Replaces the slow of that id, even by a weaker or shorter one. Returns the id under which it is kept.
    SlowSourceId SetSlow(SlowSourceId id, float amount, double expiresAt);
    /// Forgets the slows that have lapsed.
    void RefreshSlow(double now);
    /// As a fraction of the speed; 0 without a slow.
    float StrongestSlow(double now) const;
    bool IsSlowActive(const SlowSourceId& id, double now) const;

    /// Neither of these ever shortens what is running.
    void StunUntil(double time);
    void FreezeUntil(double time);
    bool IsStunned(double now) const { return now < stunExpiresAt; }
    bool IsFrozen(double now) const { return now < freezeExpiresAt; }

    /// Returns whether the stacks reached the threshold, which spends them.
    bool AddCold(int stacks, int freezeThreshold);

    void AddStaticMarks(int amount);
    int ConsumeStaticMarks();
    bool HasStaticMarks() const { return staticMarks > 0; }

private:
    struct SlowSource
    {
        SlowSourceId id;
        float amount = 0.0f;
        double expiresAt = 0.0;
    };

    /// In the order of their serials: an enemy may stand in hundreds of frost zones, each renewed every frame.
    std::vector<SlowSource> slowSources;
    int nextAnonymousSlowId = 0;
    double stunExpiresAt = 0.0;
    double freezeExpiresAt = 0.0;
    int coldStacks = 0;
    int staticMarks = 0;
};

} // namespace Keepstone
