/*
 * Checks, applies and expires the breach and the knockback on one enemy. An attempt first passes
 * the shared test of source and target, then the rules of its own effect, and each refusal leaves
 * its reason in lastReason. Effects from a captured attack are vouched for separately by
 * IsCapturedEquipmentEffect, whose answer is not remembered: the caller hands it on as `captured`.
 * All times are on the enemy's status clock, and state changes only after the last check has
 * passed.
 */
#include "Game/Enemies/EnemyEquipmentEffects.h"

#include "Engine/Scene/SceneObject.h"
#include "Game/Artifacts/ArtifactAttackSnapshot.h"
#include "Game/Enemies/EnemyUnit.h"
#include "Game/Heroes/HeroUnit.h"
#include "Game/Presentation/EquipmentPresenter.h"
#include "Game/Run/GameManager.h"

#include <algorithm>

namespace Keepstone
{
namespace
{

namespace Reason = EquipmentEffectReason;

constexpr double BreachDuration = 2.0;
constexpr double KnockbackCooldown = 1.0;

/// World units along the route.
struct KnockbackLimits
{
    float perHit;
    float perLap;
};

// In both sets three full pushes use up a lap: 3 x 0.6 = 1.8 for regular enemies and 3 x 0.12 =
// 0.36 for bosses.
constexpr KnockbackLimits RegularKnockback{0.6f, 1.8f};
constexpr KnockbackLimits BossKnockback{0.12f, 0.36f};

// Only two kinds of hit can carry an effect: a basic attack, or an active equipment strike that
// belongs to a parent cast, with an id of at least 1.
bool MatchesTrigger(const ArtifactAttackSnapshot& attack, const CombatDamageSource& source)
{
    const bool isSkillStrike = attack.TriggerKind == CombatDamageKind::ActiveEquipment && attack.ParentCastId >= 1;
    return source.Kind == attack.TriggerKind && (attack.TriggerKind == CombatDamageKind::Basic || isSkillStrike);
}

// Compares the source stored in a proc with the one now presented, attack values included, so a
// proc cannot vouch for a hit whose numbers differ.
bool IsSameCapture(const CombatDamageSource& a, const CombatDamageSource& b)
{
    return a.Hero == b.Hero && a.SameContribution(b) && a.GoldTargetId == b.GoldTargetId &&
           a.HasPanelAttackSnapshot == b.HasPanelAttackSnapshot && a.PanelAttack == b.PanelAttack;
}

// The id is compared as well as the hero, so a source made under another combat id is turned down
// even if its hero is deployed.
bool IsFromDeployedHero(const CombatDamageSource& source, GameManager& run)
{
    HeroUnit* hero = source.Hero.Get();
    return hero && hero->Object().IsActiveInHierarchy() && run.IsHeroDeployed(hero) &&
           source.HeroId == run.GetHeroCombatId(hero);
}

} // namespace

bool EnemyEquipmentEffects::IsCapturedEquipmentEffect(const ArtifactAttackSnapshot& attack,
                                                      const CombatDamageSource& source, const InstanceId& itemId,
                                                      std::string_view equipmentId)
{
    // Ties the attack to this enemy, this combat context and this one cast. The spawn id is
    // checked beside the pointer, since a pointer alone does not tell one spawn from another on
    // the same object.
    const bool isThisHit = attack.Main.Get() == &enemy && attack.MainId == enemy.stableSpawnId &&
                           attack.ContextId == enemy.CombatContextId && attack.ContextId == source.ContextId &&
                           attack.Serial == source.CastId && MatchesTrigger(attack, source);
    const auto vouches = [&](const ArtifactProcSnapshot& proc) {
        return proc.Success && proc.Id == equipmentId && proc.ItemId == itemId && IsSameCapture(proc.Source, source);
    };
    // Refuse runs only when no proc vouches, so success leaves lastReason as it was.
    return (isThisHit && std::ranges::any_of(attack.Procs, vouches)) || Refuse(Reason::InvalidCapturedEffect);
}

bool EnemyEquipmentEffects::CanApplyEquipmentEffect(const CombatDamageSource& source, const InstanceId& itemId,
                                                    bool captured)
{
    if (!enemy.IsAlive() || !enemy.Object().IsActiveInHierarchy())
        return Refuse(Reason::DeadOrInactive);

    GameManager* run = GameManager::Instance();
    // `captured` waives only the check on the hero's deployment. The target must still be legal
    // for the source, and the item id must not be empty.
    const bool legal = run && source.Kind != CombatDamageKind::System && !itemId.IsEmpty() &&
                       run->IsDamageTargetLegal(source, &enemy) && (captured || IsFromDeployedHero(source, *run));
    return legal || Refuse(Reason::IllegalSourceOrContext);
}

bool EnemyEquipmentEffects::ApplyBreach(const CombatDamageSource& source, const InstanceId& itemId, bool captured)
{
    if (!CanApplyEquipmentEffect(source, itemId, captured))
        return false;

    // A burn that accrued before the breach must not spend it, and may yet kill the enemy.
    enemy.TickDamageOverTimeTo(enemy.StatusTime());
    // Settling the burn may have killed the enemy, so the first answer no longer holds.
    if (!CanApplyEquipmentEffect(source, itemId, captured))
        return false;

    breach = {source, itemId, enemy.StatusTime() + BreachDuration};
    lastReason = Reason::Applied;
    // The instance is used without a null check because CanApplyEquipmentEffect fails when there
    // is no run.
    GameManager::Instance()->EquipmentVfx().BreachApplied(enemy, breach.expiresAt);
    return true;
}

bool EnemyEquipmentEffects::HasBreach()
{
    // Expiry is noticed only when someone asks. At exactly expiresAt the breach is already over,
    // and clearing it removes its visual too.
    if (breach.expiresAt > 0.0 && enemy.StatusTime() >= breach.expiresAt)
        ClearBreach();
    return breach.expiresAt > 0.0;
}

void EnemyEquipmentEffects::ClearBreach()
{
    breach = {};
    if (GameManager* run = GameManager::Instance())
        run->EquipmentVfx().RemoveBreach(enemy);
}

// The first rule that fails names the reason, so the order matters for LastReason. The entry must
// be ruled out before progress is measured, because LapProgress assumes the enemy is on the loop.
bool EnemyEquipmentEffects::CanBeKnockedBack()
{
    if (enemy.isGoldTarget || enemy.controlImmune)
        return Refuse(Reason::TargetImmune);
    if (enemy.Route().IsOnEntry())
        return Refuse(Reason::EntryLeadIn);
    if (!enemy.Route().HasFormalRoute())
        return Refuse(Reason::NoFormalRoute);
    if (enemy.StatusTime() < nextKnockbackTime)
        return Refuse(Reason::SharedImmunity);
    return true;
}

float EnemyEquipmentEffects::ApplyKnockback(const CombatDamageSource& source, const InstanceId& itemId, bool captured)
{
    if (!CanApplyEquipmentEffect(source, itemId, captured) || !CanBeKnockedBack())
        return 0.0f;

    const KnockbackLimits& limits = enemy.isBoss ? BossKnockback : RegularKnockback;
    const float budgetLeft = limits.perLap - usedKnockbackDistance;
    const float progress = enemy.Route().LapProgress(enemy.Position());
    // The tightest of three limits wins. A regular enemy that has used 1.5 and stands at 4.0 is
    // pushed min(0.6, 0.3, 4.0) = 0.3, clipped by the budget. With a fresh budget at 0.2 it is
    // pushed 0.2, clipped by the lap start.
    const float push = std::min({limits.perHit, budgetLeft, progress});
    if (push <= 0.0f)
    {
        lastReason = budgetLeft <= 0.0f ? Reason::LapBudgetExhausted : Reason::LapStart;
        return 0.0f;
    }
    // A failed move returns before the budget and the cooldown are charged.
    if (!MoveBackTo(progress - push))
        return 0.0f;

    usedKnockbackDistance = std::min(limits.perLap, usedKnockbackDistance + push);
    // Float sums may stop a hair short of the limit. Snapping to it keeps that remainder from
    // allowing one more, tiny push.
    if (Approximately(usedKnockbackDistance, limits.perLap))
        usedKnockbackDistance = limits.perLap;
    nextKnockbackTime = enemy.StatusTime() + KnockbackCooldown;
    // Exact comparison works because std::min returns one of its inputs unchanged.
    if (push == limits.perHit)
        lastReason = Reason::Applied;
    else
        lastReason = progress >= budgetLeft ? Reason::BudgetClipped : Reason::LapStartClipped;
    return push;
}

bool EnemyEquipmentEffects::MoveBackTo(float lapProgress)
{
    const Vec3 previous = enemy.Position();
    const auto point = enemy.Route().PointAt(lapProgress);
    if (!point)
        return Refuse(Reason::InvalidRoute);
    if (point->position == previous)
        return Refuse(Reason::NoRouteMovement);

    // Position and next waypoint must change together. A push back over a corner makes that corner
    // the next waypoint again; otherwise the enemy would cut across to the later one.
    enemy.Object().SetPosition(point->position);
    enemy.Route().ResumeFrom(*point);
    GameManager::Instance()->EquipmentVfx().KnockbackSettled(enemy, Vec2(previous), Vec2(point->position));
    return true;
}

void EnemyEquipmentEffects::ResetKnockbackBudget()
{
    usedKnockbackDistance = 0.0f;
    // Keeps the lap for which the budget now counts.
    lastKnockbackLoop = enemy.loopCount;
}

void EnemyEquipmentEffects::Clear()
{
    // ClearBreach needs no pending breach, so Clear can be called at any time. Zeroing the
    // cooldown lets the next knockback land at once.
    ClearBreach();
    ResetKnockbackBudget();
    nextKnockbackTime = 0.0;
    lastReason = Reason::Cleared;
    if (GameManager* run = GameManager::Instance())
        run->EquipmentVfx().TargetCleared(enemy);
}

bool EnemyEquipmentEffects::Refuse(std::string_view reason)
{
    lastReason = reason;
    return false;
}

} // namespace Keepstone
