/*
 * Keeps one damage rate and one expiry for an enemy and splits the rate among the sources that fed
 * it. Add first drops expired state, then raises and caps the total, rescales the shares to fit it
 * and folds the tiny ones into the newest source, so the shares go on adding up to the total apart
 * from rounding. The pool has no clock of its own, so its callers must all pass times from the
 * same one.
 */
#include "Game/Enemies/DamageOverTimePool.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Keepstone
{
namespace
{

constexpr double MaxStacks = 5.0;
/// Of the total. Without a floor, a fire that never goes out would keep an entry for every cast that ever fed it.
constexpr float NegligibleShare = 1e-6f;

bool IsPositiveAndFinite(float value)
{
    return value > 0.0f && std::isfinite(value);
}

} // namespace

void DamageOverTimePool::Add(float candidateDps, float duration, const CombatDamageSource& source, double now)
{
    if (!IsPositiveAndFinite(candidateDps) || !IsPositiveAndFinite(duration) || !std::isfinite(now))
        return;

    Expire(now);
    strongestCandidateDps = std::max(strongestCandidateDps, candidateDps);
    // With a strongest rate of 10 the cap is 50. Adding 10 to a total of 45 offers 55, so the
    // total becomes 50 and each share is scaled by 50/55. The float limit keeps the cast below
    // from overflowing.
    const double cap = std::min<double>(std::numeric_limits<float>::max(), strongestCandidateDps * MaxStacks);
    const double offered = static_cast<double>(candidateDps) + totalDps;
    totalDps = static_cast<float>(std::min(offered, cap));
    expiresAt = std::max(expiresAt, now + duration);

    // This reference points into the vector, so nothing may be inserted or erased until the fold
    // below is done with it.
    Contribution& applied = FindOrInsert(source);
    const double scale = totalDps / offered;
    for (Contribution& contribution : contributions)
    {
        const double added = &contribution == &applied ? candidateDps : 0.0f;
        contribution.Dps = static_cast<float>(scale * (contribution.Dps + added));
    }
    FoldNegligibleSharesInto(applied);
}

DamageOverTimePool::Contribution& DamageOverTimePool::FindOrInsert(const CombatDamageSource& source)
{
    const auto comesBefore = [](const CombatDamageSource& a, const CombatDamageSource& b) {
        return std::is_lt(CombatDamageSource::Compare(a, b));
    };
    // Sources that compare as equal may still be separate contributions, so the whole range is
    // searched. A new one goes at its end, which keeps the vector sorted.
    const auto equals = std::ranges::equal_range(contributions, source, comesBefore, &Contribution::Source);
    for (Contribution& contribution : equals)
    {
        if (contribution.Source.SameContribution(source))
            return contribution;
    }
    return *contributions.insert(equals.end(), {source, 0.0f});
}

void DamageOverTimePool::FoldNegligibleSharesInto(Contribution& heir)
{
    constexpr float Folded = -1.0f;
    for (Contribution& contribution : contributions)
    {
        if (&contribution != &heir && contribution.Dps < totalDps * NegligibleShare)
            heir.Dps += std::exchange(contribution.Dps, Folded);
    }
    // Erased only after the loop, since erasing moves elements and would leave heir pointing at
    // the wrong one. Real shares are never negative, so the mark is unambiguous.
    std::erase_if(contributions, [](const Contribution& contribution) { return contribution.Dps == Folded; });
}

void DamageOverTimePool::Expire(double now)
{
    if (now < expiresAt)
        return;
    contributions.clear();
    totalDps = 0.0f;
    strongestCandidateDps = 0.0f;
}

bool DamageOverTimePool::HasBurn(double now) const
{
    return now < expiresAt && std::ranges::any_of(
                                  contributions,
                                  [](const Contribution& contribution) {
                                      return contribution.Dps > 0.0f &&
                                             contribution.Source.Kind == CombatDamageKind::Burn;
                                  });
}

} // namespace Keepstone
