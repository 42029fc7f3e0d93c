/*
 * Runs a caster's cooldown, picks whom its cast reaches and applies the effect on the receiving
 * side. TickSupportAbility either summons or calls AidAllies, which gathers, filters and sorts the
 * targets and then calls each ally's own EnemySupport. Settling an ally's burns can change who is
 * alive, so caster and target are checked again at each step instead of once per cast.
 */
#include "Game/Enemies/EnemySupport.h"

#include "Engine/Scene/SceneObject.h"
#include "Game/Enemies/EnemyUnit.h"
#include "Game/Run/GameManager.h"

#include <algorithm>
#include <utility>

namespace Keepstone
{
namespace
{

constexpr double RetryDelay = 0.25;

/// What casters and their allies must both be, short of being listed in the run.
bool TakesPartInSupport(const EnemyUnit& unit)
{
    return unit.def && unit.IsActiveAndEnabled() && unit.IsAlive() && !unit.isGoldTarget && !unit.isBoss &&
           !unit.isTrainingTarget && !unit.isInfiniteSpawn;
}

// A cooldown of zero or less turns the ability off; it does not mean casting without pause.
bool HasSupportAbility(const EnemyDefinition& definition)
{
    using enum EnemyType;
    const EnemyType type = definition.enemyType;
    return definition.supportCooldown > 0.0f && (type == Drummer || type == Shaman || type == Warlord);
}

// Left squared, since it is only compared with a squared radius or used for sorting.
float GroundDistanceSquared(const EnemyUnit& a, const EnemyUnit& b)
{
    return LengthSquared(Vec2(a.Position() - b.Position()));
}

} // namespace

void EnemySupport::Reset()
{
    supportHaste.clear();
    castCount = 0;
    summonsSpawned = 0;
    // A negative cooldown counts as zero. Without a definition the time is simply now, and
    // TickSupportAbility returns early anyway.
    nextSupportCastAt = enemy.StatusTime() + (enemy.def ? std::max(enemy.def->supportCooldown, 0.0f) : 0.0f);
}

// Summoned units cannot cast, though IsSupportTarget does not bar them from receiving.
bool EnemySupport::IsActorLive() const
{
    const GameManager* run = GameManager::Instance();
    return run && TakesPartInSupport(enemy) && !enemy.IsSummoned() &&
           run->IsCombatContextActive(enemy.CombatContextId) && !enemy.HasStun() && !enemy.HasFreeze() &&
           run->IsEnemyListed(&enemy);
}

bool EnemySupport::IsSupportTarget(const EnemyUnit& target) const
{
    const GameManager* run = GameManager::Instance();
    const float reach = enemy.def ? enemy.def->supportRadius : 0.0f;
    return run && &target != &enemy && TakesPartInSupport(target) && target.CombatContextId == enemy.CombatContextId &&
           GroundDistanceSquared(enemy, target) <= reach * reach && run->IsEnemyListed(&target);
}

void EnemySupport::TickSupportAbility()
{
    if (!enemy.def || !HasSupportAbility(*enemy.def))
        return;
    const double now = enemy.StatusTime();
    // Nothing is rescheduled while the caster is stunned or frozen, so an overdue cast goes off on
    // the first tick after it is free.
    if (now < nextSupportCastAt || !IsActorLive())
        return;

    nextSupportCastAt = now + enemy.def->supportCooldown;
    GameManager& run = *GameManager::Instance();
    int affected = 0;
    if (enemy.def->enemyType == EnemyType::Warlord)
    {
        // Only casts that had an effect count toward the limit. Once it is reached, the cooldown
        // set above stands, so this test comes up once per cooldown.
        if (castCount >= enemy.def->summonCastLimit)
            return;
        affected = run.SpawnSupportSummons(enemy);
        summonsSpawned += affected;
    }
    else
    {
        affected = AidAllies(run);
    }

    if (affected <= 0)
    {
        // Replaces the full cooldown with a quarter second, so a caster with nobody in reach does
        // not search on every tick.
        nextSupportCastAt = now + RetryDelay;
        return;
    }
    ++castCount;
    run.RecordEnemySupportCast(enemy, affected);
}

int EnemySupport::AidAllies(GameManager& run)
{
    const bool heals = enemy.def->enemyType == EnemyType::Shaman;
    GatherTargets(run);
    if (heals)
        KeepWoundedTargets();
    std::ranges::sort(supportTargets, {}, [&](const EnemyUnit* ally) {
        // The lower key goes first: health ratio for healing, distance for haste. Equal keys fall
        // back to the spawn id, so the choice does not depend on list order: of two allies at 0.3,
        // id 4 comes before id 7.
        return std::pair(heals ? ally->HealthRatio() : GroundDistanceSquared(enemy, *ally), ally->stableSpawnId);
    });

    int affected = 0;
    for (EnemyUnit* ally : supportTargets)
    {
        // The limit counts allies who gained something, so one that is turned down does not use up
        // a place.
        if (affected >= enemy.def->supportTargetLimit || !IsActorLive())
            break;
        EnemySupport& receiver = ally->Support();
        if (IsSupportTarget(*ally) &&
            (heals ? receiver.ReceiveSupportHealing(enemy) > 0.0f : receiver.ReceiveSupportHaste(enemy)))
        {
            ++affected;
            run.ShowEnemySupportEffect(enemy, *ally);
        }
    }
    return affected;
}

// Copies the targets out first, so the run's list is not being walked while burns are settled or
// effects are given.
void EnemySupport::GatherTargets(const GameManager& run)
{
    supportTargets.clear();
    for (const Handle<EnemyUnit>& listed : run.Enemies())
    {
        if (EnemyUnit* ally = listed.Get(); ally && IsSupportTarget(*ally))
            supportTargets.push_back(ally);
    }
}

void EnemySupport::KeepWoundedTargets()
{
    // Burns are dealt in arrears. Settling them shows who is really wounded, and may kill some.
    for (EnemyUnit* ally : supportTargets)
    {
        // Checked before each ally, because settling an earlier one may have changed the caster or
        // this target.
        if (IsActorLive() && IsSupportTarget(*ally))
            ally->TickDamageOverTimeTo(enemy.StatusTime());
    }
    std::erase_if(supportTargets,
                  [this](const EnemyUnit* ally) { return ally->currentHp >= ally->maxHp || !IsSupportTarget(*ally); });
}

float EnemySupport::ReceiveSupportHealing(EnemyUnit& source)
{
    // Burns come off before the missing health is measured. This may kill either side's claim to
    // the heal, hence the check that follows.
    enemy.TickDamageOverTimeTo(enemy.StatusTime());
    if (!source.IsSupportActorLive() || !source.Support().IsSupportTarget(enemy))
        return 0.0f;

    // The heal is a share of maximum health, capped at what is missing. With 190 of 200 and a
    // fraction of 0.15, min(10, 30) gives 10.
    const float heal = std::min(enemy.maxHp - enemy.currentHp, enemy.maxHp * source.def->supportHealFraction);
    // A result that is not finite would spoil currentHp for good, so it is dropped.
    if (heal <= 0.0f || !std::isfinite(heal))
        return 0.0f;
    enemy.currentHp += heal;
    enemy.UpdateHealthBar();
    return heal;
}

bool EnemySupport::ReceiveSupportHaste(const EnemyUnit& source)
{
    if (!source.def || source.def->supportSpeedBonus <= 0.0f || source.def->supportDuration <= 0.0f)
        return false;

    const double now = enemy.StatusTime();
    // Removing the same caster's earlier haste makes a repeat cast renew it, with one entry per
    // caster. Lapsed entries go too, which keeps the list short.
    std::erase_if(supportHaste, [&](const SupportHaste& haste) {
        return now >= haste.expiresAt || haste.sourceId == source.stableSpawnId;
    });
    supportHaste.push_back(
        {source.stableSpawnId, Clamp01(source.def->supportSpeedBonus), now + source.def->supportDuration});
    return true;
}

float EnemySupport::SpeedMultiplier() const
{
    float strongest = 0.0f;
    for (const SupportHaste& haste : supportHaste)
    {
        // Lapsed hastes can linger until the next one arrives, so expiry is tested here as well.
        // Running bonuses of 0.2 and 0.35 give 1.35.
        if (enemy.StatusTime() < haste.expiresAt)
            strongest = std::max(strongest, haste.bonus);
    }
    return 1.0f + strongest;
}

} // namespace Keepstone
