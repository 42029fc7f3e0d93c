// What heroes and their projectiles ask to be shown. The classes here are also the silent form, which shows nothing.
// No answer changes a run, with one exception: an arrow rain deals damage only while its effect plays.
#pragma once

#include "Core/Data/HeroTypes.h"
#include "Engine/Base/Math.h"
#include "Engine/Scene/Component.h"
#include "Game/Combat/RangedProjectileStyle.h"

#include <optional>
#include <string_view>

namespace Keepstone
{

class HeroUnit;
class SpriteRenderer;

/// The look of a projectile in flight. It lives on the carrier or below it, and ends with it.
class ProjectileFlight : public Component
{
public:
    virtual void Advance(Vec3 position, Vec3 destination, float delta) = 0;
    /// Shows an impact at the point.
    virtual void Hit(Vec3 position) = 0;
    /// Hides the flight of a carrier that has arrived but lingers.
    virtual void HideFlight() = 0;
};

/// A falling arrow rain. It has no clock: its caster poses it. The silent form plays until it is stopped.
class ArrowRainEffect : public Component
{
public:
    virtual void Sample(float /*elapsed*/, float /*duration*/, float /*radius*/) {}
    /// Reports that the arrows of a round have landed.
    virtual void Pulse(int /*round*/) {}
    /// Ends the effect for good and destroys its object.
    virtual void Stop();
    virtual bool IsPlaying() const { return !stopped; }

private:
    bool stopped = false;
};

/// A sprite that flies in a straight line and deals no damage.
struct SpriteProjectile
{
    Vec3 from{};
    Vec3 to{};
    std::string_view spriteName = "projectile";
    bool explode = false;
    float scale = 1.0f;
    /// World units a second.
    float speed = 14.0f;
    /// When absent, the sprite decides.
    std::optional<RangedProjectileStyle> style = std::nullopt;
};

class HeroEffects
{
public:
    virtual ~HeroEffects() = default;

    virtual void ApplyOutline(HeroUnit& /*hero*/, SpriteRenderer& /*renderer*/, HeroType /*type*/) {}
    /// Lets a presenter follow the blade-storm events of the hero.
    virtual void BindBladeStorm(HeroUnit& /*hero*/) {}

    /// False when the skill has no authored effect; the hero then falls back on a plain sprite.
    virtual bool PlaySkill(HeroActiveKind /*skill*/, HeroUnit& /*caster*/, Vec3 /*position*/) { return false; }
    virtual bool PlaySwordWave(Vec3 /*position*/, float /*radius*/) { return false; }
    /// Null when the effect cannot be made, which cancels the rain.
    virtual ArrowRainEffect* PlayArrowRain(HeroUnit& caster, Vec3 center, float radius, float duration, int contextId);

    virtual void PlayFlowingSlash(HeroUnit& /*hero*/, Vec3 /*position*/, int /*strikeIndex*/, bool /*chase*/,
                                  int /*contextId*/)
    {
    }
    /// Slashes age on their hero's attack clock, so this comes several times in a frame, for every hero.
    virtual void AdvanceFlowingSlashes(HeroUnit& /*hero*/, float /*delta*/) {}
    virtual void StopFlowingSlashes(HeroUnit& /*hero*/) {}

    /// Null when the style has no look; the carrier then shows a plain sprite.
    virtual ProjectileFlight* AttachFlight(SceneObject& /*carrier*/, RangedProjectileStyle /*style*/, int /*contextId*/,
                                           Vec3 /*destination*/)
    {
        return nullptr;
    }

    /// Stops every particle system on the carrier and below it from emitting; what it has emitted lives on.
    virtual void StopEmitters(SceneObject& /*carrier*/) {}

    virtual void Explosion(Vec3 /*position*/, float /*scale*/) {}
    virtual void Slash(Vec3 /*position*/, float /*scale*/) {}
    virtual void Projectile(const SpriteProjectile& /*projectile*/) {}
};

} // namespace Keepstone
