// The keys of the balance file, and how it is loaded.
#include "Core/Balance/VelmoorSentrelBalanceConfig.h"
#include "Engine/Base/Log.h"
#include "Engine/Resources/Resources.h"

namespace Keepstone
{
namespace
{

/// A text written as null is missing, where the reader would keep its default.
void ClearWhenNull(const Fields& fields, std::string_view key, std::string& text)
{
    // The empty text is how a refusal is brought about later: ValidateSettings turns down a config
    // whose balanceVersion is empty. A key that isn't null leaves the text exactly as it was read.
    if (fields.IsNull(key))
        text.clear();
}

/// Only sets the mark, so that copying a record keeps it.
void MarkWhenNull(const Fields& fields, std::string_view key, bool& writtenAsNull)
{
    // ValidateSettings and ValidateBosses test the marks of the top-level records before the
    // records' own rules, so a record written as null is refused whatever its members hold.
    if (fields.IsNull(key))
        writtenAsNull = true;
}

} // namespace

// Each key is paired with the member it fills. The key strings are the file format, so renaming
// one means changing the balance file as well, while a member can be renamed freely.
void HeroGrowthBalance::Describe(Fields& fields)
{
    fields("baseAttackAtMaxLevel", baseAttackAtMaxLevel);
    fields("equipmentAttackAtMaxLevel", equipmentAttackAtMaxLevel);
    fields("upgradeFirstCost", upgradeFirstCost);
    fields("upgradeCostRatio", upgradeCostRatio);
    fields("upgradeCostRounding", upgradeCostRounding);
}

void EnemyHealthAnchor::Describe(Fields& fields)
{
    fields("wave", wave);
    fields("health", health);
}

// The type stays a text here and becomes an EnemyType only through TryParseEnemyType. A misspelt
// name therefore survives reading and is refused in ValidateEnemies.
void EnemyBalanceEntry::Describe(Fields& fields)
{
    fields("type", type);
    fields("baseHealth", baseHealth);
    fields("moveSpeed", moveSpeed);
    fields("goldReward", goldReward);
    fields("pressure", pressure);
    fields("loopHealthMultiplier", loopHealthMultiplier);
    fields("loopHealthCapMultiplier", loopHealthCapMultiplier);
    fields("loopMoveSpeedMultiplier", loopMoveSpeedMultiplier);
    fields("loopMoveSpeedCapMultiplier", loopMoveSpeedCapMultiplier);
    fields("stunImmune", stunImmune);
    fields("slowEffectMultiplier", slowEffectMultiplier);
    fields("slowAmountCap", slowAmountCap);
    fields("supportRadius", supportRadius);
    fields("supportCooldown", supportCooldown);
    fields("supportDuration", supportDuration);
    fields("supportSpeedBonus", supportSpeedBonus);
    fields("supportHealFraction", supportHealFraction);
    fields("supportTargetLimit", supportTargetLimit);
    fields("summonCastLimit", summonCastLimit);
    fields("summonCount", summonCount);
    fields("summonAliveLimit", summonAliveLimit);
    // The list may stay empty for an ordinary type, whose health then follows from a base value
    // and a scale. The three support types need at least two anchors.
    fields("healthAnchors", healthAnchors);
}

void WaveGroupBalanceEntry::Describe(Fields& fields)
{
    fields("type", type);
    fields("count", count);
    fields("interval", interval);
    fields("preDelay", preDelay);
}

// The number repeats the wave's place in its list, counted from one. Both the baseline and the
// trial validation compare the two, so inserting a wave means renumbering those behind it.
void WaveBalanceEntry::Describe(Fields& fields)
{
    fields("number", number);
    fields("groups", groups);
}

// A stage is found by its afterWave value and not by its place in the list, so the file may give
// the stages in any order.
void GoldStageBalanceEntry::Describe(Fields& fields)
{
    fields("afterWave", afterWave);
    fields("preparation", preparation);
    fields("scoring", scoring);
    fields("settlement", settlement);
    fields("baseReward", baseReward);
    fields("damageRatio", damageRatio);
    fields("bonusCap", bonusCap);
    fields("targetDamageForMaxBonus", targetDamageForMaxBonus);
}

void MiniBossStageBalanceEntry::Describe(Fields& fields)
{
    fields("afterWave", afterWave);
    fields("bossName", bossName);
    fields("spriteResource", spriteResource);
    fields("preparation", preparation);
    fields("battleDuration", battleDuration);
    fields("health", health);
    fields("moveSpeed", moveSpeed);
    fields("pressure", pressure);
    fields("timeoutPressureBonus", timeoutPressureBonus);
    fields("goldReward", goldReward);
    fields("reinforcementDelay", reinforcementDelay);
    fields("reinforcements", reinforcements);

    // The corrections for null follow the reads, so that the empty text is the final value
    // whatever default the member had.
    ClearWhenNull(fields, "bossName", bossName);
    ClearWhenNull(fields, "spriteResource", spriteResource);
    // The mark records that the list was written as null, which its contents alone can't show.
    MarkWhenNull(fields, "reinforcements", nullReinforcements);
}

void BossBalanceEntry::Describe(Fields& fields)
{
    fields("firstPhaseHealthRatio", firstPhaseHealthRatio);
    fields("secondPhaseHealthRatio", secondPhaseHealthRatio);
    fields("enrageAfter", enrageAfter);
    fields("enrageInterval", enrageInterval);
}

// The four counts are totals for the segment, not for one spawn. CreateSchedule mixes the types
// and places one spawn at each interval, starting at startTime itself.
void FinalWaveSegmentBalanceEntry::Describe(Fields& fields)
{
    fields("startTime", startTime);
    fields("interval", interval);
    fields("grunt", grunt);
    fields("runner", runner);
    fields("tank", tank);
    fields("elite", elite);
}

void FinalWaveBalanceEntry::Describe(Fields& fields)
{
    fields("bossPreDelay", bossPreDelay);
    fields("observationTargetSeconds", observationTargetSeconds);
    fields("hardTimeLimitEnabled", hardTimeLimitEnabled);
    fields("timeLimitSeconds", timeLimitSeconds);
    fields("segments", segments);
}

// Nested records and lists are passed on whole, and their own Describe methods name the keys
// inside them. The early-growth trial has no key here, because Load takes it from a separate
// resource.
void VelmoorSentrelBalanceConfig::Describe(Fields& fields)
{
    fields("balanceVersion", balanceVersion);
    fields("runSeed", runSeed);
    fields("initialGold", initialGold);
    fields("pressureLimit", pressureLimit);
    fields("firstWaveDelay", firstWaveDelay);
    fields("standardIntermission", standardIntermission);
    fields("minimumRegularSpawnInterval", minimumRegularSpawnInterval);
    fields("waveHealthScale", waveHealthScale);
    fields("heroGrowth", heroGrowth);
    fields("enemies", enemies);
    fields("waves", waves);
    fields("goldStages", goldStages);
    fields("miniBossStage", miniBossStage);
    fields("boss", boss);
    fields("finalWave", finalWave);

    ClearWhenNull(fields, "balanceVersion", balanceVersion);
    // The marks for these four sit in the config rather than in the records, so a record's own
    // validation doesn't see them. Whoever validates such a record must test its mark too.
    MarkWhenNull(fields, "heroGrowth", nullRecords.heroGrowth);
    MarkWhenNull(fields, "miniBossStage", nullRecords.miniBossStage);
    MarkWhenNull(fields, "boss", nullRecords.boss);
    MarkWhenNull(fields, "finalWave", nullRecords.finalWave);
}

// Gives a config only after it has been read, parsed and validated, in that order. Each failure
// logs one error and returns nothing, which leaves the caller to use the prototype data.
std::optional<VelmoorSentrelBalanceConfig> VelmoorSentrelBalanceConfig::Load()
{
    const auto text = Resources::Get().LoadText(ResourcePath);
    if (!text)
    {
        Log::Error("[Balance] Missing Resources/Balance/VelmoorSentrelBalanceV01.json; using prototype data.");
        return std::nullopt;
    }

    auto config = TryParseRecord<VelmoorSentrelBalanceConfig>(*text);
    // A text that didn't parse gets a failing verdict of its own, so both failures leave through
    // the same branch. Past it the config is known to hold a value, which the code below relies
    // on.
    if (const Validation verdict = config ? config->Validate() : Validation::Unparsed(); !verdict)
    {
        Log::Error("[Balance] VelmoorSentrelBalanceV01.json is invalid: {}", verdict.error);
        return std::nullopt;
    }

    // The trial comes after the verdict because it validates itself. If it is missing or invalid
    // the member stays empty, and the baseline is still returned.
    config->earlyGrowthTrial = EarlyGrowthTrialConfig::Load();
    // The trial may be empty here, so its version is read only once IsEarlyGrowthTrialEnabled has
    // agreed.
    Log::Info("[Balance] Loaded {}: {} waves, seed {}; early-growth trial {}.", config->balanceVersion,
              config->waves.size(), config->runSeed,
              config->IsEarlyGrowthTrialEnabled() ? config->earlyGrowthTrial->trialVersion : "disabled (baseline)");
    return config;
}

} // namespace Keepstone
