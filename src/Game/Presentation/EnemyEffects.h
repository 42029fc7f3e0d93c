// What enemies ask to be shown. The class is also the silent form, which shows nothing; no answer changes a run.
#pragma once

#include "Engine/Base/Math.h"

#include <memory>

namespace Keepstone
{

class EnemyUnit;
class SpriteRenderer;

/// Draws a gold target as a coin that spins as it walks.
class CoinAnimation
{
public:
    /// The highest point that the coin reaches above its enemy's origin, in the enemy's own units.
    static constexpr float VisualTop = 2.255f;

    virtual ~CoinAnimation() = default;
    virtual void Tick(Vec3 movement) = 0;
};

class EnemyEffects
{
public:
    virtual ~EnemyEffects() = default;

    virtual void ShowDamageNumber(Vec3 /*position*/, float /*damage*/, bool /*critical*/) {}
    virtual void PlayHitFeedback(EnemyUnit& /*enemy*/, bool /*critical*/, bool /*periodic*/) {}

    /// Null when there is no coin art; the enemy then keeps its own picture, tinted gold.
    virtual std::unique_ptr<CoinAnimation> TryCreateCoin(SpriteRenderer& /*renderer*/, float /*moveSpeed*/,
                                                         int /*seed*/)
    {
        return nullptr;
    }
};

} // namespace Keepstone
