// Plain sprite effects: an explosion, a slash and a flying sprite. They stand in wherever an authored effect is
// missing, and are the only look of some attacks. Nothing shows when the art sprite is missing.
#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Presentation/HeroEffects.h"

namespace Keepstone
{

class RangedProjectileVfx;

namespace VisualEffects
{

/// Removed after ExplosionLifetime seconds.
void Explosion(Vec3 position, float scale);
/// Removed after SlashLifetime seconds.
void Slash(Vec3 position, float scale);
/// Flies until it arrives, the run ends or its combat context ends. Its particle look, when its style has one,
/// hides the sprite.
void Projectile(const SpriteProjectile& projectile);

inline constexpr float ExplosionLifetime = 0.25f;
inline constexpr float SlashLifetime = 0.15f;

} // namespace VisualEffects

/// Moves a sprite projectile in a straight line on the scaled clock, holding while the battle is paused.
class ProjectileVisual final : public Component
{
public:
    /// World units a second.
    static constexpr float DefaultSpeed = 14.0f;
    static constexpr float ArrivalDistance = 0.1f;
    static constexpr float ArrivalExplosionScale = 1.2f;

    Vec3 destination{};
    float speed = DefaultSpeed;
    bool explodeOnArrival = false;
    Handle<RangedProjectileVfx> presentation;
    int combatContext = 0;

private:
    void OnFrame() override;
};

} // namespace Keepstone
