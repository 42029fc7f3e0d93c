// What happens when a hero's hit lands. Most hits only deal damage; the primary hit of a basic attack runs the
// on-hit chain. The order of that chain fixes which random value each roll gets, and with it the whole run:
//     artifact rolls, damage, light chase, burn, slow, passive, splash, artifact effects, extra attack, lightning.
#pragma once

#include "Engine/Base/Math.h"
#include "Game/Combat/BasicHit.h"

#include <optional>
#include <span>
#include <vector>

namespace Keepstone
{

class EnemyUnit;
class GameManager;

class HeroHits
{
public:
    explicit HeroHits(HeroUnit& hero) : hero(hero) {}

    /// Melee hits land at once; all others fly.
    bool IsMeleeHero() const;
    bool ShootsFireballs() const;

    /// Does nothing to an enemy that is missing or may not be hit. With a `visualOrigin` the attack is also shown.
    /// A hero that has been sold deals the damage without any on-hit effect.
    void ResolveBasicHit(EnemyUnit* enemy, const BasicHit& hit, std::optional<Vec3> visualOrigin = std::nullopt);

    /// One hit outside any volley, with a fresh source and the present stats.
    void HitEnemy(EnemyUnit* enemy, float damage, bool applyPrimaryEffects, bool isCritical,
                  std::optional<Vec3> visualOrigin = std::nullopt);

    /// Plain damage, shown as an attack, to the first `limit` targets that exist.
    void DamageSeveral(std::span<EnemyUnit* const> targets, int limit, float damage, const CombatDamageSource& source);

    /// The enemy of the last primary hit, or null.
    EnemyUnit* LastBasicTarget() const;
    void ForgetLastTarget() { lastBasicTarget = {}; }

private:
    /// A primary hit that has dealt its damage.
    struct Landing
    {
        GameManager& run;
        EnemyUnit& enemy;
        const CombatDamageSource& source;
        const HeroStatsPtr& stats;
        Vec3 impact;
    };

    void PlayAttackVisual(const EnemyUnit& enemy, Vec3 origin) const;
    void QueueLightChase(const Landing& landing);
    void ApplyStatuses(const Landing& landing) const;
    void ApplyPassiveOnHit(EnemyUnit& enemy) const;
    void TriggerSplash(const Landing& landing, float effectivePrimaryDamage);
    void TryProcExtraAttack(const Landing& landing);
    void TryProcChainLightning(const Landing& landing, float dealt) const;

    HeroUnit& hero;
    Handle<EnemyUnit> lastBasicTarget;
    std::vector<EnemyUnit*> splashTargets;
};

} // namespace Keepstone
