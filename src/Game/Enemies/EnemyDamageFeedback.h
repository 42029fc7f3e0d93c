// Paces what an enemy shows of the damage it takes, so that a crowd under fire stays readable: flashes are
// throttled, and damage over time is gathered into one number every half second.
#pragma once

namespace Keepstone
{

class EnemyUnit;

class EnemyDamageFeedback
{
public:
    static constexpr float PeriodicTextInterval = 0.5f;

    /// A lethal hit always flashes. `now` is on the enemy's clock.
    void NotifyDamageFeedback(EnemyUnit& enemy, float damage, bool fromTick, bool isCritical, double now);
    void ShowDamageNumber(const EnemyUnit& enemy, float damage, bool fromTick, bool isCritical);
    void UpdatePeriodicDamageText(const EnemyUnit& enemy, float deltaTime);
    void FlushPeriodicDamageText(const EnemyUnit& enemy);

private:
    double nextHitFeedbackAt = 0.0;
    double nextPeriodicHitFeedbackAt = 0.0;
    float periodicDamageText = 0.0f;
    float periodicDamageTextTimer = PeriodicTextInterval;
};

} // namespace Keepstone
