/// What a run is played with: its items, recipes, waves and enemies.
/// They come from the balance configuration when there is a valid one, and from the prototype data otherwise.
#pragma once

#include "Core/Balance/VelmoorSentrelBalanceConfig.h"
#include "Core/Data/SynthesisRecipe.h"

#include <optional>
#include <vector>

namespace Keepstone
{

/// Whether the early-growth trial may re-tune an enemy. It leaves summons and coins alone.
enum class TrialOverride
{
    Allowed,
    Refused,
};

struct RunContent
{
    /// Without one there is no gold stage, mini boss, final-wave schedule or boss phase.
    std::optional<VelmoorSentrelBalanceConfig> balanceConfig;

    EquipmentList shopEquipment;
    RecipeList synthesisRecipes;
    std::vector<WaveDefinition> waveDefinitions;
    GoldStageDefinition goldStageDefinition;

    /// The authored waves are played only without a configuration.
    static RunContent Load(const std::vector<WaveDefinition>& authoredWaves);

    int RunSeed() const;
    float FirstWaveDelay() const;
    const HeroGrowthBalance& HeroGrowth() const;

    /// The configuration's settings, or else defaults with no reinforcements and no hard limit.
    const FinalWaveBalanceEntry& FinalWaveRules() const;

    int WaveCount() const { return static_cast<int>(waveDefinitions.size()); }

    /// Whether the wave is the configuration's boss wave, which has a spawner and rules of its own.
    bool IsConfiguredFinalWave(int waveNumber) const;

    /// The stage that follows the wave, or null.
    const GoldStageBalanceEntry* GoldStageAfter(int waveNumber) const;
    const MiniBossStageBalanceEntry* MiniBossStageAfter(int waveNumber) const;

    /// A new definition. A wave number below 1 counts as 1.
    EnemyDefinitionPtr CreateEnemy(EnemyType type, int waveNumber, TrialOverride trialOverride) const;

    /// The weight by which routes are balanced.
    int EnemyPressure(EnemyType type) const;

    bool IsForSale(const EquipmentDefinitionPtr& definition) const;
    bool IsListed(const SynthesisRecipePtr& recipe) const;
};

} // namespace Keepstone
