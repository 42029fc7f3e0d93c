// Which kills drop a base item, and which item. Read from an optional JSON resource whose keys are the field names.
#pragma once

#include "Core/Data/EnemyType.h"
#include "Core/Data/EquipmentDefinition.h"
#include "Core/Data/Validation.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Keepstone
{

class Fields;

/// Where a killed enemy came from.
struct EquipmentLootContext
{
    Keepstone::EnemyType EnemyType = Keepstone::EnemyType::Grunt;
    int SourceWaveNumber = 0;
    bool IsFiniteMainWaveSpawn = false;
    bool IsGoldTarget = false;
    bool IsBoss = false;
    bool IsBossSummon = false; ///< Summoned by the boss or by a support enemy.
    bool IsFinalWaveReinforcement = false;
    bool IsTrainingTarget = false;
    bool IsInfiniteSpawn = false;
};

struct EquipmentDropRule
{
    std::string type;
    float probability = 0.0f;

    void Describe(Fields& fields);
};

struct EquipmentDropWeight
{
    std::string id;
    float weightPercent = 0.0f;

    void Describe(Fields& fields);
};

struct EquipmentLootConfig
{
    static constexpr std::string_view ResourcePath = "Balance/EquipmentLootV01";

    std::string version;
    bool enabled = false; ///< For the caller to check before it rolls.
    std::vector<EquipmentDropRule> enemyDrops;
    std::vector<std::string> equipmentPool;
    std::vector<EquipmentDropWeight> equipmentWeights; ///< In pool order.

    /// None, and one logged warning, when the resource is missing, malformed or invalid.
    static std::optional<EquipmentLootConfig> Load();

    Validation Validate() const;

    /// Only regular enemies of regular waves pay loot and lucky coins, so that nothing endless can be farmed.
    static bool IsEligibleFiniteMainWave(const EquipmentLootContext& context);

    float GetDropChance(const EquipmentLootContext& context) const;

    /// Turns two samples in [0, 1) into a base item of the shop, or into no drop.
    EquipmentDefinitionPtr TryRoll(const EquipmentLootContext& context, double chanceRoll, double poolRoll,
                                   const EquipmentList& shopEquipment) const;

    /// Short forms, for an enemy of a regular wave.
    float GetDropChance(EnemyType type, bool isGoldTarget, bool isBossReinforcement) const;
    EquipmentDefinitionPtr TryRoll(EnemyType type, bool isGoldTarget, bool isBossReinforcement, double chanceRoll,
                                   double poolRoll, const EquipmentList& shopEquipment) const;

    void Describe(Fields& fields);
};

} // namespace Keepstone
