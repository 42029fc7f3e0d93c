// How an enemy looks: its size, its walk cycle or spinning coin, and its health bar.
#pragma once

#include "Game/Enemies/EnemyHealthBar.h"
#include "Game/Enemies/EnemyWalkAnimation.h"
#include "Game/Presentation/EnemyEffects.h"

#include <memory>
#include <optional>

namespace Keepstone
{

class EnemyUnit;

class EnemyAppearance
{
public:
    /// Also sets the scale of the enemy's object, and with it the size of its hit box.
    void Initialize(EnemyUnit& enemy, Vec3 heading);

    void Face(Vec3 heading);
    /// Animates one frame's movement.
    void Move(Vec3 movement);

    SpriteRenderer* Renderer() const;
    const std::optional<EnemyWalkAnimation>& WalkAnimation() const { return walkAnimation; }
    EnemyHealthBar& HealthBar() { return healthBar; }
    const EnemyHealthBar& HealthBar() const { return healthBar; }

private:
    void ChooseWalkAnimation(const EnemyUnit& enemy, SpriteRenderer& renderer);
    void TurnIntoCoin(const EnemyUnit& enemy, SpriteRenderer& renderer);
    float FigureTop() const;

    Handle<SpriteRenderer> cachedRenderer;
    std::optional<EnemyWalkAnimation> walkAnimation;
    std::unique_ptr<CoinAnimation> goldCoinAnimation;
    bool usesRerovivavAnimation = false;
    /// A mini-boss without walk frames is mirrored to face where it goes.
    bool mirrorsStaticSprite = false;
    EnemyHealthBar healthBar;
};

} // namespace Keepstone
