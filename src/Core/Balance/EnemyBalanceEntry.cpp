/*
 * Works out an enemy type's health for a wave, and checks the anchors and ability values that its
 * entry may hold. Health comes from the anchors when there are any, and otherwise from a base
 * value that grows by a fixed factor. The interpolation searches and divides without checks of its
 * own, so it relies on ValidateHealthAnchors having passed. Abilities are checked in two steps,
 * first the range of each value and then the pattern of set and zero values that the type calls
 * for.
 */
#include "Core/Balance/EnemyBalanceEntry.h"

#include "Core/Balance/WaveBalanceEntry.h"
#include "Engine/Base/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Keepstone
{
namespace
{

constexpr float MaxSupportRadius = 32.0f;
// Binds the support types only. Other types must have a cooldown of exactly zero.
constexpr float MinSupportCooldown = 0.1f;
constexpr float MaxSupportSeconds = 300.0f;
constexpr int MaxSupportLimit = 32;
// Limits both the summons of one cast and those alive together.
constexpr int MaxSummons = 12;
constexpr float MaxSupporterSpeed = 20.0f;
constexpr int MaxSupporterPressure = 32;
constexpr float MaxLoopMultiplier = 10.0f;

// Needs at least one anchor, in rising order of waves. With health 100 at wave 1 and 1600 at wave
// 5, wave 3 is halfway and gets 100 * 16^0.5 = 400, where a straight line would give 850.
float InterpolateHealth(const std::vector<EnemyHealthAnchor>& anchors, int wave)
{
    const auto upper =
        std::ranges::find_if(anchors, [wave](const EnemyHealthAnchor& anchor) { return anchor.wave >= wave; });
    // This must come before std::prev, as the first anchor has none before it.
    if (upper == anchors.begin())
        return upper->health;
    if (upper == anchors.end())
        return anchors.back().health;

    const auto lower = std::prev(upper);
    // Both differences are cast before the division, since whole numbers would give zero
    // everywhere below the upper anchor.
    const float progress = static_cast<float>(wave - lower->wave) / static_cast<float>(upper->wave - lower->wave);
    return lower->health * std::pow(upper->health / lower->health, progress);
}

bool HasSafeSupportRanges(const EnemyBalanceEntry& entry)
{
    return IsInRange(entry.supportRadius, 0.0f, MaxSupportRadius) &&
           IsInRange(entry.supportCooldown, 0.0f, MaxSupportSeconds) &&
           IsInRange(entry.supportDuration, 0.0f, MaxSupportSeconds) &&
           IsInRange(entry.supportSpeedBonus, 0.0f, 1.0f) && IsInRange(entry.supportHealFraction, 0.0f, 1.0f) &&
           IsInRange(entry.supportTargetLimit, 0, MaxSupportLimit) &&
           IsInRange(entry.summonCastLimit, 0, MaxSupportLimit) && IsInRange(entry.summonCount, 0, MaxSummons) &&
           IsInRange(entry.summonAliveLimit, 0, MaxSummons);
}

// These stricter limits apply to the three support types alone. Ordinary types and the boss aren't
// measured against them.
bool HasSafeSupporterStats(const EnemyBalanceEntry& entry)
{
    const auto isLoopMultiplier = [](float value) { return IsInRange(value, 1.0f, MaxLoopMultiplier); };
    return entry.supportCooldown >= MinSupportCooldown && entry.healthAnchors.size() >= 2 &&
           IsFinitePositive(entry.baseHealth) && entry.moveSpeed > 0.0f && entry.moveSpeed <= MaxSupporterSpeed &&
           entry.goldReward >= 0 && IsInRange(entry.pressure, 1, MaxSupporterPressure) &&
           isLoopMultiplier(entry.loopHealthMultiplier) && isLoopMultiplier(entry.loopHealthCapMultiplier) &&
           isLoopMultiplier(entry.loopMoveSpeedMultiplier) && isLoopMultiplier(entry.loopMoveSpeedCapMultiplier) &&
           IsInRange(entry.slowEffectMultiplier, 0.0f, 1.0f) && IsInRange(entry.slowAmountCap, 0.0f, 1.0f);
}

/// Expects values within their safe ranges, so that none is negative.
bool HasAbilityOfType(const EnemyBalanceEntry& entry, EnemyType type)
{
    const bool reachesAllies = entry.supportRadius > 0.0f && entry.supportTargetLimit >= 1;
    // A boost may last no longer than the cooldown: 6 with a cooldown of 8 passes, while 10 is
    // refused.
    const bool hastens = entry.supportSpeedBonus > 0.0f && entry.supportDuration > 0.0f &&
                         entry.supportDuration <= entry.supportCooldown;
    const bool heals = entry.supportHealFraction > 0.0f;
    // One full cast must fit under the limit of living summons, so a count of 3 with a limit of 2
    // is refused.
    const bool summons =
        entry.summonCastLimit >= 1 && entry.summonCount >= 1 && entry.summonAliveLimit >= entry.summonCount;

    // These aren't the opposites of the flags above. A radius of 5 with a target limit of 0
    // satisfies neither reachesAllies nor noReach, so half-filled abilities are refused for every
    // type.
    const bool noReach = entry.supportRadius == 0.0f && entry.supportTargetLimit == 0;
    const bool noHaste = entry.supportSpeedBonus == 0.0f && entry.supportDuration == 0.0f;
    const bool noSummons = entry.summonCastLimit == 0 && entry.summonCount == 0 && entry.summonAliveLimit == 0;

    switch (type)
    {
    case EnemyType::Drummer:
        return reachesAllies && hastens && !heals && noSummons && HasSafeSupporterStats(entry);
    case EnemyType::Shaman:
        return reachesAllies && noHaste && heals && noSummons && HasSafeSupporterStats(entry);
    case EnemyType::Warlord:
        return noReach && noHaste && !heals && summons && HasSafeSupporterStats(entry);
    default:
        return noReach && noHaste && !heals && noSummons && entry.supportCooldown == 0.0f;
    }
}

} // namespace

// The base health and scale come from the caller, and the entry's own baseHealth isn't read. Base
// 100 and scale 1.1 give 100 * 1.1^2 = 121 at wave 3. The final clamp keeps the result at 1 or
// more and finite.
float EnemyBalanceEntry::GetHealthForWave(int wave, float legacyBaseHealth, float legacyWaveScale) const
{
    const auto wavesOfGrowth = static_cast<float>(std::max(wave, 1) - 1);
    const float health = healthAnchors.empty()
                             ? legacyBaseHealth * std::pow(std::max(legacyWaveScale, 1.0f), wavesOfGrowth)
                             : InterpolateHealth(healthAnchors, wave);

    // Halves round to even.
    return Clamp(std::nearbyint(health), 1.0f, std::numeric_limits<float>::max());
}

Validation EnemyBalanceEntry::ValidateHealthAnchors() const
{
    if (healthAnchors.empty())
        return Validation::Valid();
    // The first and last anchors can't be the same one, so a list that isn't empty needs at least
    // two.
    if (healthAnchors.front().wave != 1 || healthAnchors.back().wave != FinalWaveNumber)
        return Validation::Invalid(type + ": health anchors must cover waves 1 through 25");

    // Starts at wave 0 and health 0, so the first anchor passes the comparisons with its
    // predecessor.
    EnemyHealthAnchor previous;
    for (const EnemyHealthAnchor& anchor : healthAnchors)
    {
        // Strictly rising waves and positive health keep both divisors in InterpolateHealth above
        // zero. Equal health is allowed, which makes a plateau.
        if (anchor.wave <= previous.wave || anchor.wave > FinalWaveNumber || !IsFinitePositive(anchor.health) ||
            anchor.health < previous.health)
            return Validation::Invalid(type + ": health anchors must be finite, positive, ordered and nondecreasing");
        previous = anchor;
    }
    return Validation::Valid();
}

Validation EnemyBalanceEntry::ValidateSupport(EnemyType enemyType) const
{
    if (HasSafeSupportRanges(*this) && HasAbilityOfType(*this, enemyType))
        return Validation::Valid();
    return Validation::Invalid(type + ": support values are missing, non-finite, or outside safe bounds");
}

} // namespace Keepstone
