// The tuned numbers of one enemy type. Fields named as in EnemyDefinition mean the same.
#pragma once

#include "Core/Data/EnemyType.h"
#include "Core/Data/Validation.h"

#include <string>
#include <vector>

namespace Keepstone
{

class Fields;

struct EnemyHealthAnchor
{
    int wave = 0;
    float health = 0.0f;

    void Describe(Fields& fields);
};

struct EnemyBalanceEntry
{
    std::string type;
    float baseHealth = 0.0f; ///< At wave 1, when there are no health anchors.
    float moveSpeed = 0.0f;
    int goldReward = 0;
    int pressure = 0;
    float loopHealthMultiplier = 1.05f;
    float loopHealthCapMultiplier = 2.5f;
    float loopMoveSpeedMultiplier = 1.015f;
    float loopMoveSpeedCapMultiplier = 1.15f;
    bool stunImmune = false;
    float slowEffectMultiplier = 1.0f;
    float slowAmountCap = 0.95f;
    float supportRadius = 0.0f;
    float supportCooldown = 0.0f;
    float supportDuration = 0.0f;
    float supportSpeedBonus = 0.0f;
    float supportHealFraction = 0.0f;
    int supportTargetLimit = 0;
    int summonCastLimit = 0;
    int summonCount = 0;
    int summonAliveLimit = 0;
    std::vector<EnemyHealthAnchor> healthAnchors;

    /// A whole number of at least 1: geometric between the anchors and flat outside them.
    /// Without anchors, the base health compounded by the scale once a wave.
    float GetHealthForWave(int wave, float legacyBaseHealth, float legacyWaveScale) const;

    Validation ValidateHealthAnchors() const;

    /// A support type must have exactly the values of its own ability, and any other type none.
    Validation ValidateSupport(EnemyType enemyType) const;

    void Describe(Fields& fields);
};

} // namespace Keepstone
