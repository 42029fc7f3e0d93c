// One kind of enemy as it is spawned. Times are seconds, lengths world units.
#pragma once

#include "Core/Data/EnemyType.h"
#include "Engine/Base/Color.h"

#include <memory>
#include <string>

namespace Keepstone
{

struct EnemyDefinition
{
    std::string enemyName;
    EnemyType enemyType = EnemyType::Grunt;
    bool isMiniBoss = false;
    std::string spriteResource; ///< Empty means the built-in art of the type.
    float maxHealth = 40.0f;
    float moveSpeed = 2.0f;
    int goldReward = 2;
    int countValue = 1; ///< Monster pressure while alive.
    Color color{1.0f, 0.0f, 0.0f, 1.0f};

    /// Growth at each completed lap of the route, and its cap as a multiple of the value at spawn.
    float loopHealthMultiplier = 1.05f;
    float loopHealthCapMultiplier = 2.5f;
    float loopMoveSpeedMultiplier = 1.015f;
    float loopMoveSpeedCapMultiplier = 1.15f;

    bool stunImmune = false;
    float slowEffectMultiplier = 1.0f; ///< Scales every slow applied to it.
    float slowAmountCap = 0.95f;

    /// What drummers, shamans and warlords do for their allies.
    float supportRadius = 0.0f;
    float supportCooldown = 0.0f;
    float supportDuration = 0.0f;
    float supportSpeedBonus = 0.0f;
    float supportHealFraction = 0.0f; ///< Of the ally's maximum health.
    int supportTargetLimit = 0;
    int summonCastLimit = 0;
    int summonCount = 0; ///< Per cast.
    int summonAliveLimit = 0;
};

using EnemyDefinitionPtr = std::shared_ptr<EnemyDefinition>;

} // namespace Keepstone
