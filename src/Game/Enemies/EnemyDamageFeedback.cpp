/*
 * Splits each damage event into a flash and a number. Flashes pass one of two time gates, one for
 * direct hits and one for ticks, while tick damage collects in a sum that UpdatePeriodicDamageText
 * drains. NotifyDamageFeedback reads the enemy's current health, so a killing blow is recognised
 * only once its damage has been taken off.
 */
#include "Game/Enemies/EnemyDamageFeedback.h"

#include "Game/Enemies/EnemyUnit.h"
#include "Game/Presentation/Presentation.h"

namespace Keepstone
{
namespace
{

/// Seconds between flashes.
constexpr double DirectThrottle = 0.12;
constexpr double PeriodicThrottle = 0.35;

} // namespace

void EnemyDamageFeedback::NotifyDamageFeedback(EnemyUnit& enemy, float damage, bool fromTick, bool isCritical,
                                               double now)
{
    if (damage <= 0.0f)
        return;

    double& nextAt = fromTick ? nextPeriodicHitFeedbackAt : nextHitFeedbackAt;
    // A gold target is never lethal here, so its flashes stay throttled even at zero health.
    const bool lethal = !enemy.isGoldTarget && enemy.currentHp <= 0.0f;
    if (now < nextAt && !lethal)
        return;
    nextAt = now + (fromTick ? PeriodicThrottle : DirectThrottle);
    Presentation::Enemies().PlayHitFeedback(enemy, isCritical, fromTick);
}

void EnemyDamageFeedback::ShowDamageNumber(const EnemyUnit& enemy, float damage, bool fromTick, bool isCritical)
{
    if (damage <= 0.0f)
        return;
    if (fromTick)
        periodicDamageText += damage;
    else
        Presentation::Enemies().ShowDamageNumber(enemy.GetDamageNumberWorldPosition(), damage, isCritical);
}

void EnemyDamageFeedback::UpdatePeriodicDamageText(const EnemyUnit& enemy, float deltaTime)
{
    if (periodicDamageText <= 0.0f)
        return;
    // The timer stands still while the sum is empty, so the first tick after a pause waits the
    // whole interval.
    periodicDamageTextTimer -= deltaTime;
    if (periodicDamageTextTimer <= 0.0f)
        FlushPeriodicDamageText(enemy);
}

void EnemyDamageFeedback::FlushPeriodicDamageText(const EnemyUnit& enemy)
{
    // Passing false for fromTick sends the sum to the presenter; true would add it to itself.
    ShowDamageNumber(enemy, periodicDamageText, false, false);
    periodicDamageText = 0.0f;
    periodicDamageTextTimer = PeriodicTextInterval;
}

} // namespace Keepstone
