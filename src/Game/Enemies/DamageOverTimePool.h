// All the damage over time on one enemy. Applications stack up to five times the strongest single one, keep their
// shares of the total so that each hero gets its credit, and end together at one expiry.
#pragma once

#include "Game/Combat/CombatDamageSource.h"

#include <span>
#include <vector>

namespace Keepstone
{

class DamageOverTimePool
{
public:
    struct Contribution
    {
        CombatDamageSource Source;
        float Dps = 0.0f;
    };

    /// Ignores a rate or duration that is not positive and finite. The expiry only ever moves later.
    void Add(float candidateDps, float duration, const CombatDamageSource& source, double now);
    /// Empties the pool when its time is up.
    void Expire(double now);
    bool HasBurn(double now) const;

    /// In the order of CombatDamageSource::Compare.
    std::span<const Contribution> Contributions() const { return contributions; }
    double ExpiresAt() const { return expiresAt; }
    float TotalDps() const { return totalDps; }

private:
    Contribution& FindOrInsert(const CombatDamageSource& source);
    void FoldNegligibleSharesInto(Contribution& heir);

    std::vector<Contribution> contributions;
    float strongestCandidateDps = 0.0f;
    double expiresAt = 0.0;
    float totalDps = 0.0f;
};

} // namespace Keepstone
