/*
 * Loads the optional trial from its own resource and answers lookups of its waves and enemy
 * overrides. Load passes a check to the reader that runs Validate only for an enabled trial, so a
 * disabled one may hold incomplete lists. Callers should therefore test the enabled flag before
 * they use the lookups. GetWave finds a wave by its position, which matches its number only
 * because Validate has compared the two.
 */
#include "Core/Balance/EarlyGrowthTrialConfig.h"

#include "Core/Balance/EntriesByType.h"
#include "Core/Balance/OptionalRecord.h"
#include "Core/Equipment/EquipmentEconomyPricing.h"
#include "Engine/Base/Log.h"

#include <fmt/core.h>

#include <algorithm>

namespace Keepstone
{
namespace
{

/// The opening waves know neither bosses nor support goblins.
bool IsValidGroup(const WaveGroupBalanceEntry& group)
{
    // The comparison relies on the order of the enum: only types declared before Boss are
    // accepted. An ordinary type added behind Boss would be refused here.
    const auto type = TryParseEnemyType(group.type);
    return type && *type < EnemyType::Boss && group.HasSoundTiming();
}

// Accepts null, so that a missing override fails just as a bad one does. A reward of zero gold is
// allowed.
bool IsValidOverride(const EarlyGrowthEnemyOverride* entry)
{
    return entry && IsFinitePositive(entry->baseHealth) && entry->goldReward >= 0;
}

} // namespace

void EarlyGrowthEnemyOverride::Describe(Fields& fields)
{
    fields("type", type);
    fields("baseHealth", baseHealth);
    fields("goldReward", goldReward);
}

void EarlyGrowthTrialConfig::Describe(Fields& fields)
{
    fields("enabled", enabled);
    fields("trialVersion", trialVersion);
    fields("recruitHeroCost", recruitHeroCost);
    fields("chargeSynthesizedUpgrades", chargeSynthesizedUpgrades);
    fields("waves", waves);
    fields("enemyOverrides", enemyOverrides);
}

std::optional<EarlyGrowthTrialConfig> EarlyGrowthTrialConfig::Load()
{
    // A disabled trial is kept without being checked.
    auto trial = LoadOptionalRecord<EarlyGrowthTrialConfig>(
        ResourcePath, {"[GrowthTrial]", "using the complete baseline"},
        [](const EarlyGrowthTrialConfig& read) { return read.enabled ? read.Validate() : Validation::Valid(); });
    if (!trial)
        return trial;
    // The cost logged is the one in force, taken from EquipmentEconomyPricing, and not the trial's
    // own recruitHeroCost.
    if (!trial->enabled)
        Log::Info("[GrowthTrial] Disabled; using the complete baseline.");
    else
        Log::Info("[GrowthTrial] Enabled {}: W1-10 spawn overrides; recruit cost {} uses {} throughout the run. "
                  "Equipment accounting and random loot use their independent configuration.",
                  trial->trialVersion, EquipmentEconomyPricing::PaidRecruitPrice, EquipmentEconomyPricing::Version);
    return trial;
}

Validation EarlyGrowthTrialConfig::Validate() const
{
    if (trialVersion.empty() || recruitHeroCost < 1)
        return Validation::Invalid("trialVersion and a positive recruitHeroCost are required");
    if (waves.size() != WaveCount)
        return Validation::Invalid("exactly ten trial waves are required");

    // Numbers must run from 1 without a gap, since GetWave takes wave 3 from index 2 without
    // looking at its number.
    int number = 0;
    for (const WaveBalanceEntry& wave : waves)
    {
        if (wave.number != ++number || wave.groups.empty())
            return Validation::Invalid(fmt::format("trial wave {} is missing or out of order", number));
        if (!std::ranges::all_of(wave.groups, IsValidGroup) || !IsWithinSpawnLimit(wave.groups))
            return Validation::Invalid(fmt::format("trial wave {} contains an invalid group or a Boss", number));
    }

    // Two entries, with both types found below, leave no room for another type. Two Grunt entries
    // fail because the Runner is then null.
    if (enemyOverrides.size() != 2)
        return Validation::Invalid("exactly Grunt and Runner enemy overrides are required");
    if (!IsValidOverride(GetEnemyOverride(EnemyType::Grunt)) || !IsValidOverride(GetEnemyOverride(EnemyType::Runner)))
        return Validation::Invalid("enemy overrides must contain one valid Grunt and one valid Runner");
    return Validation::Valid();
}

// The cast comes before the subtraction, so 0 wraps round to a huge index and at() throws instead
// of reading outside the list. With ten waves, 10 gives index 9 and 11 throws.
const WaveBalanceEntry& EarlyGrowthTrialConfig::GetWave(int waveNumber) const
{
    return waves.at(static_cast<std::size_t>(waveNumber) - 1);
}

// The pointer leads into enemyOverrides, so it lasts only while the trial lives and that list is
// unchanged.
const EarlyGrowthEnemyOverride* EarlyGrowthTrialConfig::GetEnemyOverride(EnemyType type) const
{
    return FindEntryOfType(enemyOverrides, type);
}

} // namespace Keepstone
