// One strike of the Earthshaker's flowing slash, or one of the light chases that follow it up. Each is a short-lived
// copy of one template, posed wholly from its age: six quads placed, turned and tinted, and two hand-posed sets of
// particles. Its hero ages it on its own attack clock; it holds while the battle is paused and removes itself when
// its hero is no longer a deployed hero of the live run.
#pragma once

#include "Engine/Render/PropertyBlock.h"
#include "Engine/Resources/Fields.h"
#include "Engine/Scene/Component.h"
#include "VFX/Skills/PosedParticles.h"

namespace Keepstone
{

class HeroUnit;
class ParticleSystem;
class Renderer;

class FlowingKnightSlashVfx final : public Component
{
public:
    static constexpr std::string_view ResourcePath = "VFX/HeroSkills/FlowingKnight/VFX_FlowingKnight_Strike";
    static constexpr int Finisher = 5;
    /// Seconds.
    static constexpr float ChaseLifetime = 0.23f;
    static constexpr float StrikeLifetime = 0.24f;
    static constexpr float FinisherLifetime = 0.34f;

    // Quads whose materials read "_TintColor" and "_CoreColor"; each may be missing.
    Handle<Renderer> slash;
    Handle<Renderer> echo;
    Handle<Renderer> cross;
    Handle<Renderer> chaseLine;
    Handle<Renderer> chaseHalo;
    Handle<Renderer> impact;
    Handle<ParticleSystem> lightMotes;
    Handle<ParticleSystem> directionalSparks;

    /// Nothing unless the hero is a deployed hero of the live run and `context` is the active one.
    static void Play(HeroUnit& hero, Vec3 position, int strikeIndex, bool chase, int context);
    /// Ages every slash of the hero by `delta` seconds; those past their lifetime end without a last pose.
    static void AdvanceFor(HeroUnit& hero, float delta);
    static void StopFor(HeroUnit& hero);
    static int ActiveCount();

    void Stop();
    void Configure(Renderer* newSlash, Renderer* newEcho, Renderer* newCross, Renderer* newChaseLine,
                   Renderer* newChaseHalo, Renderer* newImpact, ParticleSystem* motes, ParticleSystem* sparks);

    HeroUnit* Owner() const;
    bool IsChase() const { return chase; }
    int StrikeIndex() const { return strikeIndex; }
    float Elapsed() const { return elapsed; }
    float Lifetime() const { return lifetime; }
    bool IsPlaying() const { return playing; }
    int ActiveParticleCount() const;

    void Describe(Fields& fields) override;

private:
    void OnLateFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Sample();
    void SetQuad(Renderer* renderer, bool visible, Vec2 position, Vec2 size, float rotation, const Color& tint,
                 const Color& core);
    void Leave();

    PosedParticles<20> motes;
    PosedParticles<20> sparks;
    PropertyBlock properties;
    Handle<HeroUnit> owner;
    int contextId = 0;
    int strikeIndex = 0;
    float elapsed = 0.0f;
    float lifetime = StrikeLifetime;
    float angle = 0.0f;
    float handedness = 1.0f;
    bool chase = false;
    bool playing = false;
};

} // namespace Keepstone
