/*
 * Translates the loaded tuning into the definitions that a run plays with: waves, enemies, bonus
 * stages and reinforcements. Out-of-range wave and enemy numbers are mostly clamped here rather
 * than refused. An enabled early growth trial replaces whole waves and an enemy's base health and
 * gold, but only for the wave numbers that IsTrialWave accepts; other traits still come from the
 * regular entries.
 */
#include "Core/Balance/VelmoorSentrelBalanceConfig.h"

#include "Core/Balance/EntriesByType.h"
#include "Core/Equipment/EquipmentEconomyPricing.h"
#include "Core/Prototype/PrototypeDatabase.h"
#include "Engine/Base/Math.h"

#include <fmt/core.h>

#include <algorithm>

namespace Keepstone
{
namespace
{

// Holds for every group, the final wave's included, whatever the configuration says.
constexpr float ShortestSpawnInterval = 0.05f;
constexpr float LowestMoveSpeed = 0.01f;

WaveDefinition CreateWave(const VelmoorSentrelBalanceConfig& config, const WaveBalanceEntry& entry)
{
    WaveDefinition wave;
    wave.finalWave = entry.number == FinalWaveNumber;
    wave.waveName = wave.finalWave ? "最终波" : fmt::format("第 {} 波", entry.number);
    wave.intermission = config.standardIntermission;

    for (const WaveGroupBalanceEntry& group : entry.groups)
    {
        // A group with an unreadable type or no spawns is dropped, and the rest of the wave
        // stands.
        const auto type = TryParseEnemyType(group.type);
        if (!type || group.count <= 0)
            continue;
        // The configured minimum spares the final wave and boss groups. With a minimum of 0.4, an
        // interval of 0.25 becomes 0.4 in a regular group but stays 0.25 in the final wave.
        const bool regular = !wave.finalWave && type != EnemyType::Boss;
        const float floor = std::max(ShortestSpawnInterval, regular ? config.minimumRegularSpawnInterval : 0.0f);
        wave.entries.push_back({*type, group.count, std::max(floor, group.interval), std::max(0.0f, group.preDelay)});
    }
    return wave;
}

/// Everything but health and gold, which depend on the wave.
void ApplyTraits(const EnemyBalanceEntry& entry, EnemyDefinition& enemy)
{
    enemy.moveSpeed = std::max(entry.moveSpeed, LowestMoveSpeed);
    enemy.countValue = std::max(entry.pressure, 0);
    // A factor below 1 would shrink the enemy with each lap; raised to 1 it means no growth.
    enemy.loopHealthMultiplier = std::max(entry.loopHealthMultiplier, 1.0f);
    enemy.loopHealthCapMultiplier = std::max(entry.loopHealthCapMultiplier, 1.0f);
    enemy.loopMoveSpeedMultiplier = std::max(entry.loopMoveSpeedMultiplier, 1.0f);
    enemy.loopMoveSpeedCapMultiplier = std::max(entry.loopMoveSpeedCapMultiplier, 1.0f);
    enemy.stunImmune = entry.stunImmune;
    enemy.slowEffectMultiplier = Clamp(entry.slowEffectMultiplier, 0.0f, 1.0f);
    enemy.slowAmountCap = Clamp(entry.slowAmountCap, 0.0f, 1.0f);
    // The support and summon numbers are copied as they are, without the clamping used above.
    enemy.supportRadius = entry.supportRadius;
    enemy.supportCooldown = entry.supportCooldown;
    enemy.supportDuration = entry.supportDuration;
    enemy.supportSpeedBonus = entry.supportSpeedBonus;
    enemy.supportHealFraction = entry.supportHealFraction;
    enemy.supportTargetLimit = entry.supportTargetLimit;
    enemy.summonCastLimit = entry.summonCastLimit;
    enemy.summonCount = entry.summonCount;
    enemy.summonAliveLimit = entry.summonAliveLimit;
}

} // namespace

bool VelmoorSentrelBalanceConfig::IsEarlyGrowthTrialEnabled() const
{
    // The optional is tested before it is read, since a run may have no trial.
    return earlyGrowthTrial && earlyGrowthTrial->enabled;
}

bool VelmoorSentrelBalanceConfig::IsTrialWave(int waveNumber) const
{
    // Callers dereference earlyGrowthTrial as soon as this returns true, so it must keep implying
    // that the trial exists.
    return IsEarlyGrowthTrialEnabled() && IsInRange(waveNumber, 1, EarlyGrowthTrialConfig::WaveCount);
}

bool VelmoorSentrelBalanceConfig::ChargeSynthesizedUpgrades() const
{
    return IsEarlyGrowthTrialEnabled() && earlyGrowthTrial->chargeSynthesizedUpgrades;
}

int VelmoorSentrelBalanceConfig::RecruitHeroCost() const
{
    // The price comes from the equipment economy's constant, not from a field of this
    // configuration.
    return EquipmentEconomyPricing::PaidRecruitPrice;
}

std::vector<WaveDefinition> VelmoorSentrelBalanceConfig::CreateWaveDefinitions() const
{
    std::vector<WaveDefinition> definitions;
    // The trial swaps the content of waves listed here and adds none: a trial wave whose number is
    // absent from `waves` is not produced.
    definitions.reserve(waves.size());
    for (const WaveBalanceEntry& wave : waves)
        definitions.push_back(
            CreateWave(*this, IsTrialWave(wave.number) ? earlyGrowthTrial->GetWave(wave.number) : wave));
    return definitions;
}

EnemyDefinitionPtr VelmoorSentrelBalanceConfig::CreateEnemyDefinition(EnemyType type, int waveNumber,
                                                                      bool allowTrialOverride) const
{
    EnemyDefinitionPtr enemy = PrototypeDatabase::CreateEnemy(type);
    const EnemyBalanceEntry* entry = GetEnemy(type);
    // Without an entry the prototype is returned untouched, with neither wave scaling nor trial
    // values.
    if (!entry)
        return enemy;

    // Stays null when the caller opts out or the wave lies outside the trial; the regular base
    // health and gold then apply.
    const EarlyGrowthEnemyOverride* trial =
        allowTrialOverride && IsTrialWave(waveNumber) ? earlyGrowthTrial->GetEnemyOverride(type) : nullptr;
    // The trial replaces only the base health passed in; the wave number and growth scale are the
    // same either way.
    enemy->maxHealth =
        entry->GetHealthForWave(waveNumber, trial ? trial->baseHealth : entry->baseHealth, waveHealthScale);
    enemy->goldReward = std::max(trial ? trial->goldReward : entry->goldReward, 0);
    ApplyTraits(*entry, *enemy);
    return enemy;
}

const EnemyBalanceEntry* VelmoorSentrelBalanceConfig::GetEnemy(EnemyType type) const
{
    return FindEntryOfType(enemies, type);
}

int VelmoorSentrelBalanceConfig::GetEnemyPressure(EnemyType type) const
{
    const EnemyBalanceEntry* entry = GetEnemy(type);
    // A negative pressure becomes 0, the same floor that ApplyTraits gives the spawned enemy.
    return entry ? std::max(entry->pressure, 0) : 1;
}

const GoldStageBalanceEntry* VelmoorSentrelBalanceConfig::GetGoldStage(int completedWave) const
{
    // The first match wins if two stages name the same wave. The result points into goldStages, so
    // it must not outlive the configuration or a change to that list.
    const auto stage = std::ranges::find(goldStages, completedWave, &GoldStageBalanceEntry::afterWave);
    return stage != goldStages.end() ? &*stage : nullptr;
}

const MiniBossStageBalanceEntry* VelmoorSentrelBalanceConfig::GetMiniBossStage(int completedWave) const
{
    // A run holds a single stage of this kind, so comparing its wave is the whole lookup.
    return miniBossStage.afterWave == completedWave ? &miniBossStage : nullptr;
}

std::vector<FinalWaveSpawnEvent> VelmoorSentrelBalanceConfig::CreateFinalWaveReinforcementSchedule() const
{
    // finalWave must be valid, as CreateSchedule promises its order only then.
    return finalWave.CreateSchedule();
}

} // namespace Keepstone
