/// The bonus interlude: for a fixed time each route carries a coin that cannot die, and damage to the coins pays gold.
/// Ordinary enemies keep walking and adding pressure throughout.
#pragma once

#include "Core/Balance/GoldStageBalanceEntry.h"
#include "Engine/Base/Handle.h"
#include "Game/Run/RunPhase.h"
#include "Game/Run/Waves/StageProgress.h"

#include <vector>

namespace Keepstone
{

class EnemyUnit;
class HeroUnit;
class RunWorld;

class GoldStage
{
public:
    explicit GoldStage(RunWorld& runWorld) : world(runWorld) {}

    /// The base reward plus the capped bonus, rounded down.
    static int Reward(const GoldStageBalanceEntry& stage, float damage);

    void Begin(const GoldStageBalanceEntry& stage);
    StageProgress Tick(float deltaTime);

    /// The one coin that the hero may hit: the nearest, and the first of equally near ones. Null without coins.
    EnemyUnit* GetGoldTargetForHero(const HeroUnit& hero) const;

    void Score(float damage) { goldStageEffectiveDamage += damage; }
    float EffectiveDamage() const { return goldStageEffectiveDamage; }
    int LastReward() const { return lastGoldStageReward; }

private:
    void EnterPhase(RunPhase phase, float seconds);
    void BeginScoring();
    void BeginSettlement();
    void SpawnGoldTargets();
    void RemoveGoldTargets();

    RunWorld& world;
    GoldStageBalanceEntry activeGoldStage;
    std::vector<Handle<EnemyUnit>> goldTargets;
    float goldStageEffectiveDamage = 0.0f;
    int lastGoldStageReward = 0;
};

} // namespace Keepstone
