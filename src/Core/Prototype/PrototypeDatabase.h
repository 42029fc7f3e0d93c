// The game's built-in heroes, enemies, items, recipes and waves.
// Every call builds new records, which the caller owns and may change.
#pragma once

#include "Core/Data/EnemyDefinition.h"
#include "Core/Data/HeroDefinition.h"
#include "Core/Data/SynthesisRecipe.h"
#include "Core/Data/WaveDefinition.h"

#include <string_view>
#include <vector>

namespace Keepstone::PrototypeDatabase
{

inline constexpr std::string_view EquipmentCatalogVersion = "equipment-expansion-33-firsttest.1";
inline constexpr std::string_view EquipmentAuraVersion = "equipment-aura-artifacts-firsttest.2";

/// A value outside the enumeration gives a generic name, and definitions that keep their defaults.
std::string_view GetHeroDisplayName(HeroType type);
HeroDefinitionPtr CreateHero(HeroType type);
EnemyDefinitionPtr CreateEnemy(EnemyType type);

/// The ten base items, in shop order.
EquipmentList CreateShopEquipment();

/// The recipes, built on the given base items. A missing material drops every recipe that depends on it.
RecipeList CreateSynthesisRecipes(const EquipmentList& materials);

/// The first definition with that id, or none.
EquipmentDefinitionPtr FindEquipment(const EquipmentList& equipment, std::string_view id);

/// Forces an aura artifact into its built-in shape and leaves other items alone. Returns whether anything changed.
/// Cheap enough to call every frame.
bool RefreshAuraEquipmentDefinition(const EquipmentDefinitionPtr& definition);

/// Refreshes every aura result and points its recipe at the right materials. Returns whether anything changed.
bool RefreshAuraEquipmentRecipes(const RecipeList& recipes);

/// The ten waves that are played when there is no balance configuration.
std::vector<WaveDefinition> CreatePrototypeWaves();

GoldStageDefinition CreateGoldStageDefinition();

} // namespace Keepstone::PrototypeDatabase
