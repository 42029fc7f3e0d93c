/*
 * Changes the running battle directly through its systems: gold, waves, heroes, enemies and items.
 * Calls reach those systems through Battle, which throws when no run exists, so a battle scene
 * must be open first. Units and items are made from definitions and then handed to the run's own
 * roster, spawner or inventory. Where a field is set by hand, the values derived from it are
 * recalculated afterwards.
 */
#include "driver/Staging.h"

#include "Core/Equipment/ArtifactEquipmentRules.h"
#include "Core/Equipment/EquipmentEconomy.h"
#include "Core/Prototype/PrototypeDatabase.h"
#include "Engine/Render/Camera.h"
#include "Game/Run/RunSystems.h"
#include "Map/PlacementSlots.h"
#include "Map/TowerSlot.h"

namespace Keepstone::Staging
{

namespace
{

RunSystems& Systems()
{
    return Battle().Systems();
}

TowerSlot& SlotAt(Vec2 position)
{
    // The search accepts a slot that is merely near, but callers are promised the exact point. Any
    // other result leads to a new slot at that position.
    TowerSlot* slot = Systems().world.battlefield.FindFreeSlotNear(position);
    if (slot != nullptr && Vec2(slot->Position()) == position)
        return *slot;
    return PlacementSlots::Create("StagedSlot", Vec3(position, 0.0f));
}

} // namespace

GameManager& Battle()
{
    GameManager* run = GameManager::Instance();
    if (run == nullptr)
        throw std::logic_error("No battle is running.");
    return *run;
}

void SetGold(int gold)
{
    Systems().world.treasury.SetGold(gold);
}

void SetPressureLimit(int limit)
{
    Systems().world.state.maxMonsterCount = limit;
}

void HoldWaves()
{
    // Taking a frame's time from so large a float is lost in rounding, so such a countdown does
    // not run down.
    Systems().waves.SetCountdown(std::numeric_limits<float>::max());
}

void BeginWave(int waveNumber)
{
    // The wave begun is the one after the current number: for wave 7 this stores 6.
    Systems().world.state.currentWaveNumber = waveNumber - 1;
    Systems().waves.BeginNextWave();
}

void PretendWave(int waveNumber)
{
    // Held first, so that no real wave begins and moves the number on.
    HoldWaves();
    Systems().world.state.currentWaveNumber = waveNumber;
    Systems().world.state.runPhase = RunPhase::Combat;
}

HeroUnit& DeployHero(HeroType type, Vec2 position, int level)
{
    HeroUnit& hero = DeployHero(PrototypeDatabase::CreateHero(type), position);
    hero.level = level;
    // The level is written straight to the field, so the stats that depend on it must be worked
    // out again.
    hero.RecalculateStats();
    return hero;
}

HeroUnit& DeployHero(const HeroDefinitionPtr& definition, Vec2 position)
{
    HeroRoster& roster = Systems().world.heroes;
    // The hero is recruited for 0 and at once taken from the pending ones, so that none is left
    // waiting to be deployed.
    roster.Recruit(definition->heroType, 0);
    roster.TakePending(definition->heroType);
    return Systems().heroCommands.Deploy(definition, SlotAt(position));
}

EnemyUnit& SpawnEnemy(EnemyType type, int route)
{
    return Systems().spawner.Spawn(type, SpawnOrigin::Wave, route);
}

EnemyUnit& SpawnEnemy(const EnemyDefinitionPtr& definition, Vec2 position, int route)
{
    // Placed before it is announced, so that whatever reacts to the announcement finds the enemy
    // at its point.
    EnemyUnit& enemy = Systems().world.enemies.Create(definition, route);
    enemy.Object().SetPosition(Vec3(position, 0.0f));
    Systems().spawner.Announce(enemy);
    return enemy;
}

EnemyUnit& SpawnDummy(Vec2 position, float health, EnemyType type)
{
    // Health and speed are changed in the definition before the spawn, because the unit is created
    // from it.
    const EnemyDefinitionPtr definition = PrototypeDatabase::CreateEnemy(type);
    definition->maxHealth = health;
    definition->moveSpeed = 0.0f;
    return SpawnEnemy(definition, position);
}

void Kill(EnemyUnit& enemy, HeroUnit* killer)
{
    // The damage equals the health that is left. With a killer it also carries a source captured
    // from that hero.
    if (killer != nullptr)
        enemy.TakeDamage(enemy.currentHp, CombatDamageSource::Capture(killer, CombatDamageKind::Basic));
    else
        enemy.TakeDamage(enemy.currentHp);
}

EquipmentDefinitionPtr Equipment(std::string_view equipmentId)
{
    // Shop equipment is searched first, then the results of recipes. RecipeFor throws rather than
    // returning null, so its result can be used directly.
    const EquipmentDefinitionPtr base = PrototypeDatabase::FindEquipment(Battle().ShopEquipment(), equipmentId);
    return base ? base : RecipeFor(equipmentId)->result;
}

SynthesisRecipePtr RecipeFor(std::string_view resultId)
{
    for (const SynthesisRecipePtr& recipe : Battle().SynthesisRecipes())
    {
        if (recipe->result->equipmentId == resultId)
            return recipe;
    }
    throw std::invalid_argument("No recipe makes " + std::string(resultId) + ".");
}

EquippedItemPtr GiveItem(std::string_view equipmentId, int artifactExperience)
{
    auto item = std::make_shared<EquippedItem>();
    item->definition = Equipment(equipmentId);
    // This item is built by hand rather than by Equip, so it is given its identity before the
    // inventory takes it.
    EquipmentEconomy::EnsureIdentity(item);
    ArtifactEquipmentRules::AddExperience(item, artifactExperience);
    Systems().world.inventory.Add(item);
    return item;
}

EquippedItemPtr Wear(HeroUnit& hero, std::string_view equipmentId, int artifactExperience)
{
    EquippedItemPtr item = hero.Equip(Equipment(equipmentId));
    if (!item)
        throw std::invalid_argument("The hero cannot wear " + std::string(equipmentId) + ".");

    // Experience can be added only once Equip has made the item. Stats and auras are then
    // refreshed, as both may depend on it.
    ArtifactEquipmentRules::AddExperience(item, artifactExperience);
    hero.RecalculateStats();
    Battle().RefreshEquipmentAuras();
    return item;
}

Vec2 ScreenPointOf(Vec2 worldPoint)
{
    return Camera::Main()->WorldToScreen(Vec3(worldPoint, 0.0f));
}

} // namespace Keepstone::Staging
