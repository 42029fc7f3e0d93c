// The phantom archer's arrow rain: four rounds of arrows fall on a circle, land, flash, throw sparks and ripples, and
// a ring shows the area. It is the one effect that carries gameplay: its caster deals each round's damage when that
// round lands, and only while the effect plays. It has no clock of its own; every pose is a pure function of the
// time its caster passes, and the effect only checks once a frame that it still belongs to a live cast.
#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Render/PropertyBlock.h"
#include "Engine/Resources/Fields.h"
#include "Game/Presentation/HeroEffects.h"
#include "VFX/Skills/PosedParticles.h"

#include <vector>

namespace Keepstone
{

class LineRenderer;
class ParticleSystem;
class Renderer;

class PhantomArrowRainVfx final : public ArrowRainEffect
{
public:
    static constexpr std::string_view ResourcePath = "VFX/HeroSkills/PhantomArrowRain/VFX_PhantomArcher_ArrowRain";
    static constexpr float MinRadius = 0.1f;
    static constexpr float MinDuration = 0.1f;
    /// More would overflow the ripples; further arrows are dropped when the effect loads.
    static constexpr int MaxArrows = 24;

    /// One falling arrow. Its index in `arrows` sets its delays, heights, sparks and seeds.
    struct Arrow
    {
        /// Required: an arrow without it is skipped.
        Handle<SceneObject> flight;
        Handle<Renderer> body;
        Handle<Renderer> trail;
        /// Placed on the landing point.
        Handle<SceneObject> impact;
        Handle<Renderer> flash;
        /// The landing point, in radii from the centre.
        Vec2 ground{};

        void Describe(Fields& fields);
    };

    std::vector<Arrow> arrows;
    /// The ring around the area, drawn for `authoredRadius` world units.
    Handle<LineRenderer> boundary;
    float authoredRadius = 5.0f;
    Handle<ParticleSystem> flightGlow;
    Handle<ParticleSystem> impactSparks;
    Handle<ParticleSystem> impactRipples;

    /// Null, with a warning, when the template is missing or is no arrow rain. The effect is posed at time 0.
    static PhantomArrowRainVfx* Play(HeroUnit& caster, Vec3 center, float radius, float duration, int combatContext);
    static void ResetCache();

    /// Poses everything for that moment; any number of times a frame, in any order. Seconds and world units.
    void Sample(float elapsed, float duration, float radius) override;
    void Pulse(int round) override;
    /// For good; harmless twice.
    void Stop() override;
    bool IsPlaying() const override { return playing; }

    void Configure(std::vector<Arrow> newArrows, LineRenderer* newBoundary, float radius);
    void ConfigureParticles(ParticleSystem* glow, ParticleSystem* sparks, ParticleSystem* ripples);

    float Elapsed() const { return elapsed; }
    float ParticleSampleTime() const { return particleSampleTime; }
    int ImpactCount() const { return impactCount; }
    int LastImpactRound() const { return lastImpactRound; }
    float LastImpactElapsed() const { return lastImpactElapsed; }
    int ActiveParticleCount() const;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisable() override;

    bool IsOwnerValid() const;
    void SampleArrow(int index, const Arrow& arrow, float u, int round, float fade, float radius);
    void SetOpacity(Renderer* renderer, float opacity);
    void ClearAllParticles();

    PosedParticles<96> glowBuffer;
    PosedParticles<192> sparkBuffer;
    PosedParticles<24> rippleBuffer;
    PropertyBlock properties;
    Handle<HeroUnit> owner;
    int contextId = 0;
    bool bound = false;
    bool playing = false;
    float elapsed = 0.0f;
    float particleSampleTime = 0.0f;
    int impactCount = 0;
    int lastImpactRound = -1;
    float lastImpactElapsed = -1.0f;
};

} // namespace Keepstone
