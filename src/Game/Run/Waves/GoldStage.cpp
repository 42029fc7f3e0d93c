/*
 * Steps the bonus interlude through preparation, scoring and settlement, then hands the run back
 * to Combat. Begin stores a copy of the balance entry and starts the first phase; Tick drains
 * phaseRemaining in the shared run state and lets runPhase pick the next step. Coins are on the
 * map from BeginScoring to BeginSettlement: GetGoldTargetForHero hands them out, Score adds up the
 * damage, and BeginSettlement turns the total into gold.
 */
#include "Game/Run/Waves/GoldStage.h"

#include "Engine/Base/Format.h"
#include "Engine/Base/Log.h"
#include "Game/Enemies/EnemyUnit.h"
#include "Game/Heroes/HeroUnit.h"
#include "Game/Run/RunWorld.h"

#include <utility>

namespace Keepstone
{

namespace
{

constexpr float CoinHealth = 1e9f;
constexpr float CoinSpeed = 3.0f;

EnemyDefinitionPtr CreateCoinDefinition(const RunContent& content, int waveNumber)
{
    EnemyDefinitionPtr coin = content.CreateEnemy(EnemyType::Runner, waveNumber, TrialOverride::Refused);
    coin->enemyName = "旋转金币";
    coin->goldReward = 0;
    coin->countValue = 0;
    coin->stunImmune = true;
    coin->maxHealth = CoinHealth;
    coin->moveSpeed = CoinSpeed;
    coin->slowAmountCap = 0.0f;
    return coin;
}

} // namespace

// With a base of 50, a cap of 100 and a ratio of 0.01, damage of 2550 earns 25.5 and pays 75,
// while damage of 20000 hits the cap and pays 150. Infinite damage times a ratio of 0 is NaN,
// which std::min would let through here, so it is tested first and counts as no bonus.
int GoldStage::Reward(const GoldStageBalanceEntry& stage, float damage)
{
    const float earned = damage * stage.DamageRatio();
    const float bonus = std::isnan(earned) ? 0.0f : std::min(earned, static_cast<float>(stage.bonusCap));
    return FloorToInt(bonus + static_cast<float>(stage.baseReward));
}

void GoldStage::Begin(const GoldStageBalanceEntry& stage)
{
    activeGoldStage = stage;
    goldStageEffectiveDamage = 0.0f;
    lastGoldStageReward = 0;
    EnterPhase(RunPhase::GoldPreparation, stage.preparation);
    Log::Info("[GoldStage] Wave {} complete. Preparation {}s.", world.state.currentWaveNumber,
              Format::Fixed(world.state.phaseRemaining, 0));
}

StageProgress GoldStage::Tick(float deltaTime)
{
    RunState& state = world.state;
    state.phaseRemaining -= deltaTime;
    if (state.phaseRemaining > 0.0f)
        return StageProgress::Running;

    switch (state.runPhase)
    {
    case RunPhase::GoldPreparation:
        BeginScoring();
        return StageProgress::Running;
    case RunPhase::GoldScoring:
        BeginSettlement();
        return StageProgress::Running;
    default:
        state.activeCombatContextId = 0;
        EnterPhase(RunPhase::Combat, 0.0f);
        Log::Info("[GoldStage] Settlement complete; next wave is ready.");
        return StageProgress::Finished;
    }
}

EnemyUnit* GoldStage::GetGoldTargetForHero(const HeroUnit& hero) const
{
    EnemyUnit* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (const Handle<EnemyUnit>& target : goldTargets)
    {
        if (!target)
            continue;
        // Squared distances sort in the same order as real ones and save the square root.
        const float distance = LengthSquared(target->Position() - hero.Position());
        if (nearest == nullptr || distance < nearestDistance)
        {
            nearest = target.Get();
            nearestDistance = distance;
        }
    }
    return nearest;
}

void GoldStage::EnterPhase(RunPhase phase, float seconds)
{
    world.state.runPhase = phase;
    world.state.phaseRemaining = std::max(seconds, 0.0f);
}

void GoldStage::BeginScoring()
{
    EnterPhase(RunPhase::GoldScoring, activeGoldStage.scoring);
    SpawnGoldTargets();
    Log::Info("[GoldStage] Scoring started for {}s.", Format::Fixed(world.state.phaseRemaining, 0));
}

void GoldStage::BeginSettlement()
{
    // The coins leave first, so GetGoldTargetForHero has none to offer once the total is read.
    RemoveGoldTargets();
    lastGoldStageReward = Reward(activeGoldStage, goldStageEffectiveDamage);
    world.treasury.Earn(lastGoldStageReward);
    world.RecordEconomy("gold-stage-reward", lastGoldStageReward);

    EnterPhase(RunPhase::GoldSettlement, activeGoldStage.settlement);
    Log::Info("[GoldStage] Damage {}, reward {}, settlement {}s.", Format::Fixed(goldStageEffectiveDamage, 0),
              lastGoldStageReward, Format::Fixed(world.state.phaseRemaining, 0));
}

void GoldStage::SpawnGoldTargets()
{
    // A repeated call thus replaces the coins instead of doubling them.
    RemoveGoldTargets();
    const EnemyDefinitionPtr coin = CreateCoinDefinition(world.content, world.state.currentWaveNumber);
    for (int route = 0; route < world.battlefield.RouteCount(); ++route)
    {
        EnemyUnit& target = world.enemies.Create(coin, route, /*goldTarget=*/true);
        target.ignorePressure = true;
        target.controlImmune = true;
        goldTargets.emplace_back(target);
    }
}

void GoldStage::RemoveGoldTargets()
{
    // The member is emptied before the first Dismiss, so any code reached from there already finds
    // no targets. The loop runs over the old list, which lives until the loop ends.
    for (const Handle<EnemyUnit>& target : std::exchange(goldTargets, {}))
    {
        if (target)
            world.enemies.Dismiss(*target);
    }
}

} // namespace Keepstone
