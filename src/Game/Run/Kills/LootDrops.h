/// Rolls the base items that killed enemies drop. A kill that cannot drop draws nothing, and any other exactly twice.
#pragma once

#include "Core/Equipment/EquipmentLootConfig.h"
#include "Engine/Base/Random.h"

#include <optional>

namespace Keepstone
{

class EnemyUnit;
class RunWorld;

/// All defaults for an enemy without a definition.
EquipmentLootContext GetEquipmentLootContext(const EnemyUnit& enemy);

class LootDrops
{
public:
    explicit LootDrops(RunWorld& runWorld) : world(runWorld) {}

    /// Without a valid configuration nothing ever drops.
    void LoadConfig() { equipmentLootConfig = EquipmentLootConfig::Load(); }
    void Seed(int runSeed);
    void OverrideEnabled(bool enabled) { lootEnabledOverride = enabled; }

    void TryDrop(const EnemyUnit& enemy);
    int EquipmentDrops() const { return equipmentDrops; }

private:
    EquipmentDefinitionPtr Roll(const EnemyUnit& enemy);

    RunWorld& world;
    std::optional<EquipmentLootConfig> equipmentLootConfig;
    std::optional<bool> lootEnabledOverride;
    Random lootRandom;
    int equipmentDrops = 0;
};

} // namespace Keepstone
