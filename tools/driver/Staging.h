/// Sets up a situation in the running battle, in ways that no player can: for tests, screenshots and benchmarks.
#pragma once

#include "Core/Data/EnemyDefinition.h"
#include "Core/Data/HeroDefinition.h"
#include "Core/Data/SynthesisRecipe.h"
#include "Game/Enemies/EnemyUnit.h"
#include "Game/Heroes/HeroUnit.h"
#include "Game/Run/GameManager.h"

namespace Keepstone::Staging
{

/// The running battle. Throws when there is none.
GameManager& Battle();

void SetGold(int gold);
void SetPressureLimit(int limit);

/// Keeps the next wave from beginning by itself.
void HoldWaves();

/// Begins that wave now, skipping those before it. It spawns once a hero is deployed.
void BeginWave(int waveNumber);

/// Makes the run count as being in that wave, for the enemies spawned from here on, without sending the wave.
void PretendWave(int waveNumber);

/// A hero at exactly that point, free of charge: on the map's slot when one is there, or else on a new one.
HeroUnit& DeployHero(HeroType type, Vec2 position, int level = 1);
HeroUnit& DeployHero(const HeroDefinitionPtr& definition, Vec2 position);

/// An enemy of the current wave, at the spawn point.
EnemyUnit& SpawnEnemy(EnemyType type, int route = 0);

/// An enemy that belongs to no wave. It walks from that point to the junction, and on along the route.
EnemyUnit& SpawnEnemy(const EnemyDefinitionPtr& definition, Vec2 position, int route = 0);

/// An enemy that stands still.
EnemyUnit& SpawnDummy(Vec2 position, float health = 1e6f, EnemyType type = EnemyType::Grunt);

/// Deals lethal damage, as a basic hit of the hero or else as nobody's.
void Kill(EnemyUnit& enemy, HeroUnit* killer = nullptr);

/// Of the run's catalogue. Both throw for an id that is not in it.
EquipmentDefinitionPtr Equipment(std::string_view equipmentId);
SynthesisRecipePtr RecipeFor(std::string_view resultId);

/// A new item of any kind, into the inventory or onto the hero. Wear throws when the hero refuses it.
EquippedItemPtr GiveItem(std::string_view equipmentId, int artifactExperience = 0);
EquippedItemPtr Wear(HeroUnit& hero, std::string_view equipmentId, int artifactExperience = 0);

/// Where the main camera shows a point of the map.
Vec2 ScreenPointOf(Vec2 worldPoint);

} // namespace Keepstone::Staging
