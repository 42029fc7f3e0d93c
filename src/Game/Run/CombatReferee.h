/// Decides which hits are legal and keeps the score of those that land.
/// Nothing can be hurt while the battle is paused or over, and a coin only by the heroes nearest to it while it scores.
#pragma once

namespace Keepstone
{

class EnemyUnit;
class FinalWaveMetrics;
class GoldStage;
class HeroUnit;
class RunWorld;
struct CombatDamageSource;

class CombatReferee
{
public:
    CombatReferee(RunWorld& runWorld, GoldStage& coinStage, FinalWaveMetrics& bossMetrics)
        : world(runWorld), goldStage(coinStage), metrics(bossMetrics)
    {
    }

    bool CanEnemyReceiveDamage(const EnemyUnit* enemy) const;
    bool CanHeroTarget(const HeroUnit* hero, const EnemyUnit* enemy) const;

    /// A shot whose hero has been sold may still hit the coin that it was fired at.
    bool IsDamageTargetLegal(const CombatDamageSource& source, const EnemyUnit* target) const;

    /// The spawn id of the hero's coin, or 0.
    int GetAssignedGoldTargetId(const HeroUnit* hero) const;

    void RecordEffectiveDamage(float amount, const EnemyUnit* enemy);

private:
    RunWorld& world;
    GoldStage& goldStage;
    FinalWaveMetrics& metrics;
};

} // namespace Keepstone
