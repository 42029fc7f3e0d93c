/*
 * Answers whether a hit may land, and books the damage of those that did. CanHeroTarget and
 * IsDamageTargetLegal both build on CanEnemyReceiveDamage, and then tie a gold target to the hero
 * that the gold stage assigns it to.
 */
#include "Game/Run/CombatReferee.h"

#include "Game/Enemies/EnemyUnit.h"
#include "Game/Heroes/HeroUnit.h"
#include "Game/Run/RunWorld.h"
#include "Game/Run/Waves/FinalWaveMetrics.h"
#include "Game/Run/Waves/GoldStage.h"

namespace Keepstone
{

bool CombatReferee::CanEnemyReceiveDamage(const EnemyUnit* enemy) const
{
    if (enemy == nullptr || !world.IsBattleRunning())
        return false;
    return !enemy->isGoldTarget || world.state.runPhase == RunPhase::GoldScoring;
}

bool CombatReferee::CanHeroTarget(const HeroUnit* hero, const EnemyUnit* enemy) const
{
    if (hero == nullptr || !CanEnemyReceiveDamage(enemy))
        return false;
    return !enemy->isGoldTarget || goldStage.GetGoldTargetForHero(*hero) == enemy;
}

bool CombatReferee::IsDamageTargetLegal(const CombatDamageSource& source, const EnemyUnit* target) const
{
    if (!CanEnemyReceiveDamage(target) || target->currentHp <= 0.0f)
        return false;
    if (target->CombatContextId != source.ContextId || !world.IsCombatContextActive(source.ContextId))
        return false;
    if (!target->isGoldTarget)
        return true;

    // A deployed hero is judged by its present assignment, so its shot at a coin that is no longer
    // its own is refused. Otherwise the target id carried by the source decides, and an id of 0
    // matches nothing.
    if (const HeroUnit* hero = source.Hero.Get(); world.heroes.IsDeployed(hero))
        return goldStage.GetGoldTargetForHero(*hero) == target;
    return source.GoldTargetId > 0 && source.GoldTargetId == target->stableSpawnId;
}

int CombatReferee::GetAssignedGoldTargetId(const HeroUnit* hero) const
{
    if (hero == nullptr || !IsGoldPhase(world.state.runPhase))
        return 0;
    const EnemyUnit* target = goldStage.GetGoldTargetForHero(*hero);
    return target != nullptr ? target->stableSpawnId : 0;
}

void CombatReferee::RecordEffectiveDamage(float amount, const EnemyUnit* enemy)
{
    if (amount <= 0.0f)
        return;

    const bool isCoin = enemy != nullptr && enemy->isGoldTarget;
    if (isCoin && world.state.runPhase == RunPhase::GoldScoring)
    {
        goldStage.Score(amount);
        return;
    }

    // A gold target hit outside the scoring phase still adds to the team's damage, but not to the
    // final wave's metrics.
    world.state.teamEffectiveDamage += amount;
    if (enemy != nullptr && !isCoin && world.IsConfiguredFinalWave())
        metrics.RecordDamage(*enemy, amount);
}

} // namespace Keepstone
