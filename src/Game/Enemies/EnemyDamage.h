// The one rule that all damage to an enemy passes, direct or over time:
//     (hit + fixed bonus) x boss bonus x breach
// It checks that the hit is legal, takes the health, tells the run, and settles the death exactly once.
#pragma once

#include "Game/Enemies/DamageOverTimePool.h"
#include "Game/Enemies/EnemyDamageFeedback.h"

namespace Keepstone
{

class EnemyUnit;
class GameManager;

struct IncomingDamage
{
    float originalDamage = 0.0f;
    float fixedBonus = 0.0f;
    CombatDamageSource source;
    bool fromTick = false;
    bool isCritical = false;
    bool applyBossBonus = true;
};

struct DamageResult
{
    /// The health removed; for a gold target, the damage scored.
    float dealt = 0.0f;
    /// The part of it that the hit would have dealt without its fixed bonus.
    float baseShare = 0.0f;
};

class EnemyDamage
{
public:
    explicit EnemyDamage(EnemyUnit& enemy) : enemy(enemy) {}

    void Reset();
    bool IsDeathResolved() const { return deathResolved; }

    /// An illegal hit, or one whose numbers are not finite, changes nothing and deals 0.
    DamageResult ResolveEquipmentDamage(const IncomingDamage& hit);

    void ApplyBurn(float dps, float duration, const CombatDamageSource& source);
    /// Damage over time is dealt in arrears, whenever somebody needs the health to be up to date.
    void TickOverTimeTo(double now);
    const DamageOverTimePool& OverTime() const { return damageOverTime; }

    EnemyDamageFeedback& Feedback() { return feedback; }

private:
    struct EquipmentDamageParts;

    /// What stays the same for every hit of one settlement: the run, and the time on the enemy's clock.
    struct Moment
    {
        GameManager* run;
        double now;
    };

    DamageResult Resolve(const IncomingDamage& hit, const Moment& moment);
    bool IsLegal(const IncomingDamage& hit, const GameManager* run) const;
    float BossMultiplier(const IncomingDamage& hit) const;
    void SettleEquipmentDamage(const IncomingDamage& hit, const EquipmentDamageParts& parts, const Moment& moment);
    void ObserveDamage(const IncomingDamage& hit, const EquipmentDamageParts& parts) const;
    void Die(const CombatDamageSource& lethalSource, GameManager* run);

    EnemyUnit& enemy;
    DamageOverTimePool damageOverTime;
    EnemyDamageFeedback feedback;
    double lastDotTickAt = 0.0;
    bool deathResolved = false;
};

} // namespace Keepstone
