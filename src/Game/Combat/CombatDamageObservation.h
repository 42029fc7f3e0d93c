// The full account of one damage resolution, for diagnostics. None is made unless somebody listens.
#pragma once

#include "Core/Data/EnemyType.h"
#include "Game/Combat/CombatDamageSource.h"

namespace Keepstone
{

struct CombatDamageObservation
{
    CombatDamageSource Source;
    int EnemyId = 0;
    int SourceWaveNumber = 0;
    int RouteIndex = 0;
    int LoopCount = 0;
    Keepstone::EnemyType EnemyType = Keepstone::EnemyType::Grunt;
    bool HasEnemyDefinition = false;
    bool IsGoldTarget = false;
    bool IsCritical = false;
    bool FromTick = false;
    /// After all multipliers.
    float ResolvedDamage = 0.0f;
    float ActualHpLoss = 0.0f;
    float Overkill = 0.0f;
    float GoldScoreDamage = 0.0f;
    float HpBefore = 0.0f;
    float HpAfter = 0.0f;
    /// Before all multipliers.
    float OriginalDamage = 0.0f;
    float FixedBonusSnapshot = 0.0f;
    float BaseActualHpLoss = 0.0f;
    float FixedActualHpLoss = 0.0f;
    float BaseGoldScore = 0.0f;
    float FixedGoldScore = 0.0f;
    bool BreachConsumed = false;
    CombatDamageSource BreachSource;
    InstanceId BreachCreatorItemId;
    float BreachExtraEffectiveDamage = 0.0f;
};

} // namespace Keepstone
