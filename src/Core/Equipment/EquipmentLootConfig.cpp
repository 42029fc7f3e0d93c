/*
 * Checks the drop rules after loading and turns two random samples into at most one base item. The
 * first sample is held against the drop chance of the enemy's type, which is 0 for a kill that is
 * not eligible. The second picks an id by its weight, and that id is then looked up in the shop's
 * equipment. The short forms build a context for a regular wave and pass it to the full ones.
 * Rolling changes no state, so equal samples give equal results.
 */
#include "Core/Equipment/EquipmentLootConfig.h"

#include "Core/Balance/EntriesByType.h"
#include "Core/Balance/OptionalRecord.h"
#include "Core/Data/EquipmentIds.h"

#include <algorithm>

namespace Keepstone
{
namespace
{

// One rule for each enemy type except the boss.
constexpr std::size_t RuleCount = AllEnemyTypes.size() - 1;
constexpr std::size_t PoolSize = EquipmentIds::BaseItems.size();
constexpr float RequiredWeight = 10.0f;

// NaN fails both comparisons and is refused like any value outside the range.
bool IsUnitSample(double value)
{
    return value >= 0.0 && value < 1.0;
}

bool HasValidRules(const std::vector<EquipmentDropRule>& rules)
{
    // Uniqueness alone would allow gaps. Together with the count that Validate checks beforehand,
    // it means that no regular type lacks a rule.
    return std::ranges::all_of(rules, [&rules](const EquipmentDropRule& rule) {
        const auto type = TryGetUniqueType(rules, rule);
        return type && EnemyTypeRules::IsRegular(*type) && IsInRange(rule.probability, 0.0f, 1.0f);
    });
}

bool HasValidPool(const std::vector<std::string>& pool, const std::vector<EquipmentDropWeight>& weights)
{
    const auto isWeightOf = [](const EquipmentDropWeight& weight, const std::string& id) {
        return weight.id == id && weight.weightPercent == RequiredWeight;
    };
    // The pool may list the base items in any order, but the weights must follow the order of the
    // pool, since they are compared pairwise.
    return std::is_permutation(pool.begin(), pool.end(), EquipmentIds::BaseItems.begin(),
                               EquipmentIds::BaseItems.end()) &&
           std::ranges::equal(weights, pool, isWeightOf);
}

/// An entry without weight ends the search.
const EquipmentDropWeight* PickWeighted(const std::vector<EquipmentDropWeight>& weights, double sample)
{
    // The weights are laid end to end on a scale of 100. A sample of 0.25 gives 25; the sums run
    // 10, 20, 30, and 25 is first below 30, so the third entry is picked. A threshold equal to a
    // sum falls to the next entry.
    const double threshold = sample * 100.0;
    double sum = 0.0;
    for (const EquipmentDropWeight& weight : weights)
    {
        // Written as a negation so that NaN also ends the search.
        if (!(weight.weightPercent > 0.0f))
            break;
        sum += double{weight.weightPercent};
        if (threshold < sum)
            return &weight;
    }
    // Reached when the list is empty, or when the weights before the end of the search do not add
    // up to more than the threshold.
    return nullptr;
}

EquipmentLootContext CreateMainWaveContext(EnemyType type, bool isGoldTarget, bool isBossReinforcement)
{
    // Wave 1 stands for any regular wave, as eligibility only asks for a number of at least 1.
    return {.EnemyType = type,
            .SourceWaveNumber = 1,
            .IsFiniteMainWaveSpawn = true,
            .IsGoldTarget = isGoldTarget,
            .IsBossSummon = isBossReinforcement};
}

} // namespace

void EquipmentDropRule::Describe(Fields& fields)
{
    fields("type", type);
    fields("probability", probability);
}

void EquipmentDropWeight::Describe(Fields& fields)
{
    fields("id", id);
    fields("weightPercent", weightPercent);
}

void EquipmentLootConfig::Describe(Fields& fields)
{
    fields("version", version);
    fields("enabled", enabled);
    fields("enemyDrops", enemyDrops);
    fields("equipmentPool", equipmentPool);
    fields("equipmentWeights", equipmentWeights);
}

std::optional<EquipmentLootConfig> EquipmentLootConfig::Load()
{
    return LoadOptionalRecord<EquipmentLootConfig>(
        ResourcePath, {.tag = "[EquipmentLoot]", .without = "drops disabled", .namesMalformedFile = false},
        [](const EquipmentLootConfig& loot) { return loot.Validate(); });
}

Validation EquipmentLootConfig::Validate() const
{
    // Sizes come first, because the checks below rely on them for full coverage.
    if (version.empty() || enemyDrops.size() != RuleCount || equipmentPool.size() != PoolSize ||
        equipmentWeights.size() != PoolSize)
        return Validation::Invalid("version, seven enemy rules and ten weighted base-equipment entries are required");
    if (!HasValidRules(enemyDrops))
        return Validation::Invalid(
            "enemy rules must cover the seven defined non-Boss types with unique finite probabilities");
    if (!HasValidPool(equipmentPool, equipmentWeights))
        return Validation::Invalid(
            "the first-test pool requires ten unique base IDs, matching ordered weights of exactly 10 percent");
    return Validation::Valid();
}

bool EquipmentLootConfig::IsEligibleFiniteMainWave(const EquipmentLootContext& context)
{
    const bool excluded = context.IsGoldTarget || context.IsBoss || context.IsBossSummon ||
                          context.IsFinalWaveReinforcement || context.IsTrainingTarget || context.IsInfiniteSpawn;
    return context.IsFiniteMainWaveSpawn && !excluded && context.SourceWaveNumber >= 1 &&
           EnemyTypeRules::IsRegular(context.EnemyType);
}

float EquipmentLootConfig::GetDropChance(const EquipmentLootContext& context) const
{
    // A type without a rule and a kill that is not eligible both give 0, so callers cannot tell
    // them apart.
    const EquipmentDropRule* rule = FindEntryOfType(enemyDrops, context.EnemyType);
    return rule && IsEligibleFiniteMainWave(context) ? rule->probability : 0.0f;
}

EquipmentDefinitionPtr EquipmentLootConfig::TryRoll(const EquipmentLootContext& context, double chanceRoll,
                                                    double poolRoll, const EquipmentList& shopEquipment) const
{
    // The strict comparison makes a chance of 0 never drop and a chance of 1 drop for every valid
    // sample.
    const bool drops =
        IsUnitSample(chanceRoll) && IsUnitSample(poolRoll) && chanceRoll < double{GetDropChance(context)};
    const EquipmentDropWeight* picked = drops ? PickWeighted(equipmentWeights, poolRoll) : nullptr;
    if (!picked)
        return nullptr;

    // The pool holds only ids, so the definition comes from the shop list. An id that is not found
    // there gives no drop, even though the roll succeeded.
    const auto found = std::ranges::find_if(shopEquipment, [picked](const EquipmentDefinitionPtr& item) {
        return item && item->category == EquipmentCategory::Base && item->equipmentId == picked->id;
    });
    return found != shopEquipment.end() ? *found : nullptr;
}

float EquipmentLootConfig::GetDropChance(EnemyType type, bool isGoldTarget, bool isBossReinforcement) const
{
    return GetDropChance(CreateMainWaveContext(type, isGoldTarget, isBossReinforcement));
}

EquipmentDefinitionPtr EquipmentLootConfig::TryRoll(EnemyType type, bool isGoldTarget, bool isBossReinforcement,
                                                    double chanceRoll, double poolRoll,
                                                    const EquipmentList& shopEquipment) const
{
    return TryRoll(CreateMainWaveContext(type, isGoldTarget, isBossReinforcement), chanceRoll, poolRoll, shopEquipment);
}

} // namespace Keepstone
