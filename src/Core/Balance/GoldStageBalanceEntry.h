// A bonus stage after a wave, in which damage dealt to coins is paid in gold. Times are seconds.
#pragma once

#include "Core/Data/Validation.h"

namespace Keepstone
{

class Fields;

struct GoldStageBalanceEntry
{
    int afterWave = 0;
    float preparation = 5.0f;
    float scoring = 20.0f;
    float settlement = 5.0f;
    int baseReward = 0;       ///< Always paid.
    float damageRatio = 0.0f; ///< Used only when there is no target damage.
    int bonusCap = 0;
    float targetDamageForMaxBonus = 0.0f;

    bool IsValid() const
    {
        return preparation >= 0.0f && scoring > 0.0f && settlement >= 0.0f && baseReward >= 0 && bonusCap >= 0 &&
               IsFiniteAtLeast(damageRatio, 0.0f) && IsFiniteAtLeast(targetDamageForMaxBonus, 0.0f);
    }

    /// Gold per point of damage.
    float DamageRatio() const
    {
        return targetDamageForMaxBonus > 0.0f ? static_cast<float>(bonusCap) / targetDamageForMaxBonus : damageRatio;
    }

    void Describe(Fields& fields);
};

} // namespace Keepstone
