/*
 * Decides whether a parsed balance config may be used, by running five groups of rules over it and
 * returning the first failure with its message. The groups only read the config, and they run in a
 * fixed order because a later one may rely on what an earlier one has proved. Records that
 * validate themselves are asked from here, while the rules that span several records, such as
 * complete and unique lists, are kept in this code.
 */
#include "Core/Balance/EntriesByType.h"
#include "Core/Balance/VelmoorSentrelBalanceConfig.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace Keepstone
{
namespace
{

using Config = VelmoorSentrelBalanceConfig;

constexpr std::array GoldStageWaves{5, 10, 20};

Validation ValidateSettings(const Config& config)
{
    if (config.balanceVersion.empty())
        return Validation::Invalid("balanceVersion is empty");
    if (config.nullRecords.heroGrowth || !config.heroGrowth.Validate())
        return Validation::Invalid("heroGrowth is missing or invalid");
    if (!IsFiniteAtLeast(config.waveHealthScale, 1.0f))
        return Validation::Invalid("waveHealthScale must be finite and at least one");
    if (!IsFiniteAtLeast(config.minimumRegularSpawnInterval, 0.0f))
        return Validation::Invalid("minimumRegularSpawnInterval must be finite and non-negative");
    return Validation::Valid();
}

Validation ValidateEnemies(const Config& config)
{
    // The right count, names that parse and no repeats together prove that each type has exactly
    // one entry. The loop therefore needn't search for a type that was left out.
    if (config.enemies.size() != AllEnemyTypes.size())
        return Validation::Invalid("one entry for every defined enemy type is required");

    // The entry must be a reference into the list. TryGetUniqueType compares addresses, so a copy
    // would be taken for a duplicate.
    for (const EnemyBalanceEntry& entry : config.enemies)
    {
        const auto type = TryGetUniqueType(config.enemies, entry);
        if (!type || entry.baseHealth <= 0.0f || entry.moveSpeed <= 0.0f)
            return Validation::Invalid("an enemy entry is missing, duplicated, or invalid");
        if (Validation anchors = entry.ValidateHealthAnchors(); !anchors)
            return anchors;
        if (Validation support = entry.ValidateSupport(*type); !support)
            return support;
    }
    return Validation::Valid();
}

/// Every type that parses has an enemy entry, since the enemies are validated first.
bool IsValidGroup(const WaveGroupBalanceEntry& group)
{
    return group.count >= 1 && group.interval > 0.0f && TryParseEnemyType(group.type);
}

Validation ValidateWaves(const Config& config)
{
    if (config.waves.size() != FinalWaveNumber)
        return Validation::Invalid("exactly 25 waves are required");

    // The counter rises inside the first test, so it already names the current wave in both
    // messages. Numbers 1, 2, 4 fail at the third entry, reported as wave 3.
    int number = 0;
    for (const WaveBalanceEntry& wave : config.waves)
    {
        if (wave.number != ++number || wave.groups.empty())
            return Validation::Invalid(fmt::format("wave {} is missing or out of order", number));
        if (!std::ranges::all_of(wave.groups, IsValidGroup) || !IsWithinSpawnLimit(wave.groups))
            return Validation::Invalid(fmt::format("wave {} has an invalid spawn group", number));
    }

    // The count was checked above, so there is a last wave to look at. The size test comes first
    // in the condition and guards both calls of front().
    const auto& last = config.waves.back().groups;
    if (last.size() != 1 || last.front().count != 1 || TryParseEnemyType(last.front().type) != EnemyType::Boss)
        return Validation::Invalid(
            "wave 25 must contain exactly one configured Boss; reinforcements belong to finalWave.segments");
    return Validation::Valid();
}

Validation ValidateBosses(const Config& config)
{
    if (config.nullRecords.boss || !config.boss.IsValid())
        return Validation::Invalid("boss settings are missing or invalid");
    if (config.nullRecords.finalWave)
        return Validation::Invalid("finalWave settings are missing");
    // The final wave's own message is passed on, since it names the faulty segment. That is why
    // its null mark is tested separately above.
    if (Validation finalWave = config.finalWave.Validate(); !finalWave)
        return finalWave;
    if (config.nullRecords.miniBossStage || !config.miniBossStage.Validate())
        return Validation::Invalid("miniBossStage is missing or invalid");
    return Validation::Valid();
}

Validation ValidateGoldStages(const Config& config)
{
    if (config.goldStages.size() != GoldStageWaves.size())
        return Validation::Invalid("exactly three gold stages after waves 5, 10 and 20 are required");

    // With exactly three stages and each of these waves found, there is no room for an extra or
    // repeated one. Stages after 5, 5 and 10 fail at wave 20.
    for (const int wave : GoldStageWaves)
    {
        const GoldStageBalanceEntry* stage = config.GetGoldStage(wave);
        if (!stage || !stage->IsValid())
            return Validation::Invalid(fmt::format("gold stage after wave {} is missing or invalid", wave));
    }
    return Validation::Valid();
}

} // namespace

Validation VelmoorSentrelBalanceConfig::Validate() const
{
    // The rules share one signature, so a new one only has to be added to this list, behind those
    // it depends on.
    for (const auto rule : {ValidateSettings, ValidateEnemies, ValidateWaves, ValidateBosses, ValidateGoldStages})
    {
        if (Validation verdict = rule(*this); !verdict)
            return verdict;
    }
    return Validation::Valid();
}

} // namespace Keepstone
