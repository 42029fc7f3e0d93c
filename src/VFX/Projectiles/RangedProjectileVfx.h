// The particle look of a flying projectile and of its impact. A flight rides on its carrier, hides the carrier's
// sprite and redraws a head, a wake along the path actually flown, and drifting motes at every step. An impact is an
// object of its own that plays for ImpactDuration seconds and removes itself. Every particle is posed by hand into a
// paused system; nothing simulates on its own.
#pragma once

#include "Engine/Resources/Resources.h"
#include "Game/Presentation/HeroEffects.h"
#include "VFX/Skills/PosedParticles.h"

#include <string>

namespace Keepstone
{

class ParticleSystem;
class Template;

class RangedProjectileVfx final : public ProjectileFlight
{
public:
    static constexpr std::string_view ResourceRoot = "VFX/RangedProjectiles/";
    static constexpr float ImpactDuration = 0.24f;
    static constexpr int HistoryCapacity = 32;

    RangedProjectileStyle style = RangedProjectileStyle::PhantomArrow;
    /// All three are required.
    Handle<ParticleSystem> body;
    Handle<ParticleSystem> wake;
    Handle<ParticleSystem> motes;
    /// Of the head, in world units.
    Vec2 bodySize{0.7f, 0.18f};
    /// World units.
    float trailLength = 1.1f;
    /// On impact templates; only those update themselves.
    bool impactOnly = false;

    /// "VFX/RangedProjectiles/VFX_<style>", or ".../Impacts/Hit_<style>".
    static std::string PathOf(RangedProjectileStyle style, bool impact);
    /// Null when the template is missing, or lacks the component or one of its systems; tried again next time.
    static const Template* Load(RangedProjectileStyle style, bool impact);
    static void ResetCache();

    /// Null when the style has no flight template: the carrier then keeps its sprite.
    static RangedProjectileVfx* Attach(SceneObject& carrier, RangedProjectileStyle style, int context,
                                       Vec3 destination);

    void Advance(Vec3 position, Vec3 destination, float delta) override;
    /// Nothing when the style has no impact template.
    void Hit(Vec3 position) override;
    void HideFlight() override;

    void Configure(RangedProjectileStyle newStyle, ParticleSystem* newBody, ParticleSystem* newWake,
                   ParticleSystem* newMotes, Vec2 newBodySize, float newTrailLength, bool newImpactOnly);

    RangedProjectileStyle Style() const { return style; }
    /// Seconds.
    float Elapsed() const { return elapsed; }
    int ActiveParticles() const;

    void Describe(Fields& fields) override;

private:
    void OnFrame() override;

    void SampleFlight(Vec3 position, Vec2 direction, float time);
    void SampleImpact(float time);
    /// A point of the path flown, `distance` behind the head, in the effect's space.
    Vec2 PathPointBehind(Vec3 position, float distance) const;
    void Write();

    PosedParticles<4> bodyBuffer;
    PosedParticles<32> wakeBuffer;
    PosedParticles<20> moteBuffer;
    /// World positions, newest first.
    std::array<Vec3, HistoryCapacity> history{};
    int historyCount = 0;
    int contextId = 0;
    float elapsed = 0.0f;
    Vec3 lastPosition{};
    bool bound = false;
};

} // namespace Keepstone
