/*
 * Gathers the equipment, recipes, waves and balance values of a run, and answers questions about
 * them. Load fills everything once, and the balance configuration is optional, so most of the
 * queries choose between its value and a built-in fallback. Callers therefore need not know which
 * of the two is in use, except where a null answer means that there is no such stage.
 */
#include "Game/Run/RunContent.h"

#include "Core/Prototype/PrototypeDatabase.h"

#include <algorithm>

namespace Keepstone
{

namespace
{
constexpr float PrototypeFirstWaveDelay = 1.5f;
}

RunContent RunContent::Load(const std::vector<WaveDefinition>& authoredWaves)
{
    RunContent content;
    content.shopEquipment = PrototypeDatabase::CreateShopEquipment();
    // Built from the shop list, which therefore has to be filled first.
    content.synthesisRecipes = PrototypeDatabase::CreateSynthesisRecipes(content.shopEquipment);
    content.goldStageDefinition = PrototypeDatabase::CreateGoldStageDefinition();
    content.balanceConfig = VelmoorSentrelBalanceConfig::Load();

    // A balance configuration wins over the authored waves. Those count only without one, and if
    // they are empty too, the prototype waves step in.
    if (content.balanceConfig)
        content.waveDefinitions = content.balanceConfig->CreateWaveDefinitions();
    else
        content.waveDefinitions = authoredWaves.empty() ? PrototypeDatabase::CreatePrototypeWaves() : authoredWaves;
    return content;
}

int RunContent::RunSeed() const
{
    return balanceConfig ? balanceConfig->runSeed : VelmoorSentrelBalanceConfig::DefaultRunSeed;
}

float RunContent::FirstWaveDelay() const
{
    return balanceConfig ? balanceConfig->firstWaveDelay : PrototypeFirstWaveDelay;
}

const HeroGrowthBalance& RunContent::HeroGrowth() const
{
    return balanceConfig ? balanceConfig->heroGrowth : HeroGrowthBalance::Default;
}

const FinalWaveBalanceEntry& RunContent::FinalWaveRules() const
{
    // Static because a reference is returned, which has to outlive the call.
    static const FinalWaveBalanceEntry Defaults;
    return balanceConfig ? balanceConfig->finalWave : Defaults;
}

bool RunContent::IsConfiguredFinalWave(int waveNumber) const
{
    // The test for a positive number keeps an empty wave list away from back(): a wave number of 0
    // would otherwise equal a count of 0.
    return balanceConfig && waveNumber > 0 && waveNumber == WaveCount() && waveDefinitions.back().finalWave;
}

const GoldStageBalanceEntry* RunContent::GoldStageAfter(int waveNumber) const
{
    // Null without a balance configuration, so the result must be tested before use.
    return balanceConfig ? balanceConfig->GetGoldStage(waveNumber) : nullptr;
}

const MiniBossStageBalanceEntry* RunContent::MiniBossStageAfter(int waveNumber) const
{
    return balanceConfig ? balanceConfig->GetMiniBossStage(waveNumber) : nullptr;
}

EnemyDefinitionPtr RunContent::CreateEnemy(EnemyType type, int waveNumber, TrialOverride trialOverride) const
{
    if (!balanceConfig)
        return PrototypeDatabase::CreateEnemy(type);
    // Wave numbers below 1 are raised to 1, so 0 gives the enemy of the first wave. The prototype
    // enemies above depend on neither the wave nor the override.
    return balanceConfig->CreateEnemyDefinition(type, std::max(waveNumber, 1), trialOverride == TrialOverride::Allowed);
}

int RunContent::EnemyPressure(EnemyType type) const
{
    // Without a configuration every type weighs the same.
    return balanceConfig ? balanceConfig->GetEnemyPressure(type) : 1;
}

bool RunContent::IsForSale(const EquipmentDefinitionPtr& definition) const
{
    // Compares pointers, so a separate definition with the same contents is not for sale.
    return definition && std::ranges::find(shopEquipment, definition) != shopEquipment.end();
}

bool RunContent::IsListed(const SynthesisRecipePtr& recipe) const
{
    return recipe && std::ranges::find(synthesisRecipes, recipe) != synthesisRecipes.end();
}

} // namespace Keepstone
