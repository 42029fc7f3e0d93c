/*
 * Decides whether a killed enemy leaves an item and puts it into the inventory at no cost. TryDrop
 * asks Roll for a definition, turns it into an item, and then counts, announces and logs it. The
 * rolls come from a random stream of their own, so Seed has to run before the first kill for drops
 * to follow the run seed.
 */
#include "Game/Run/Kills/LootDrops.h"

#include "Core/Equipment/EquipmentEconomy.h"
#include "Engine/Base/Log.h"
#include "Game/Enemies/EnemyUnit.h"
#include "Game/Run/RunWorld.h"

namespace Keepstone
{

namespace
{
/// Sets this stream apart from the others of the same run seed.
constexpr int StreamSalt = 0x5F3759DF;
} // namespace

EquipmentLootContext GetEquipmentLootContext(const EnemyUnit& enemy)
{
    if (!enemy.def)
        return {};
    return {
        .EnemyType = enemy.def->enemyType,
        .SourceWaveNumber = enemy.sourceWaveNumber,
        .IsFiniteMainWaveSpawn = enemy.isFiniteMainWaveSpawn,
        .IsGoldTarget = enemy.isGoldTarget,
        .IsBoss = enemy.isBoss,
        .IsBossSummon = enemy.IsSummoned(),
        .IsFinalWaveReinforcement = enemy.isFinalWaveReinforcement,
        .IsTrainingTarget = enemy.isTrainingTarget,
        .IsInfiniteSpawn = enemy.isInfiniteSpawn,
    };
}

void LootDrops::Seed(int runSeed)
{
    lootRandom = Random(runSeed ^ StreamSalt);
}

void LootDrops::TryDrop(const EnemyUnit& enemy)
{
    const RunContent& content = world.content;
    const EquippedItemPtr item = EquipmentEconomy::CreateDropped(Roll(enemy), content.synthesisRecipes);
    if (!item)
        return;

    world.inventory.Add(item);
    ++equipmentDrops;
    world.toast.Show("获得战利品：" + item->definition->equipmentName + " · 已放入背包");
    // The seed is left blank without a balance configuration.
    Log::Info("[Loot] seed={}; wave={}; spawn={}; item={}; spent=0.",
              content.balanceConfig ? std::to_string(content.RunSeed()) : "", enemy.sourceWaveNumber,
              enemy.stableSpawnId, item->definition->equipmentId);
}

EquipmentDefinitionPtr LootDrops::Roll(const EnemyUnit& enemy)
{
    // An override beats the configured switch in both directions, but it cannot stand in for a
    // missing configuration.
    if (!equipmentLootConfig || !lootEnabledOverride.value_or(equipmentLootConfig->enabled))
        return nullptr;

    const EquipmentLootContext context = GetEquipmentLootContext(enemy);
    // Tested before drawing, so enemies without a chance do not shift the rolls of later ones.
    if (equipmentLootConfig->GetDropChance(context) <= 0.0f)
        return nullptr;

    // Two separate statements fix which draw is which, since the order of evaluation among call
    // arguments is unspecified. The second is drawn even when the first already fails, which keeps
    // the stream in step.
    const double chanceRoll = lootRandom.NextDouble();
    const double poolRoll = lootRandom.NextDouble();
    return equipmentLootConfig->TryRoll(context, chanceRoll, poolRoll, world.content.shopEquipment);
}

} // namespace Keepstone
