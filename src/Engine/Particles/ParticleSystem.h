// Draws particles, as quads in the same batches as sprites. It works in one of three ways:
//
//   self-running   Play, or `playOnEnable`: it emits and moves on the scaled frame time.
//   stepped        Play, Pause, then Simulate: it moves only by the times it is given.
//   fed            SetParticles: it shows exactly the particles it was last given.
//
// Disabling a running system ends it; a paused one keeps its particles and shows them again when it is enabled.
#pragma once

#include "Engine/Particles/ParticleLook.h"
#include "Engine/Particles/ParticleSimulation.h"
#include "Engine/Render/Renderer.h"

namespace Keepstone
{

/// Whether a command also reaches the other systems on and below the object.
enum class ParticleScope
{
    ThisSystem,
    WithChildren,
};

class ParticleSystem final : public Renderer
{
public:
    /// Both are shared by every copy of a template. Without an emission the system can only be fed.
    Asset<ParticleEmission> emission;
    Asset<ParticleLook> look;
    ColorRange startColor;
    bool playOnEnable = true;

    /// Emits from the beginning. Live particles stay.
    void Play(ParticleScope scope = ParticleScope::ThisSystem);
    /// Clears, then plays.
    void Restart(ParticleScope scope = ParticleScope::ThisSystem);
    /// Live particles run their course.
    void StopEmitting(ParticleScope scope = ParticleScope::ThisSystem);
    /// Stops emitting and removes every particle.
    void Clear(ParticleScope scope = ParticleScope::ThisSystem);

    /// Takes the system off the frame time until it is played again.
    void Pause() { paused = true; }
    bool IsPaused() const { return paused; }

    /// Moves the system on, paused or not.
    void Simulate(float seconds);

    /// Pauses the system and replaces its particles. Allocates only for more than it has ever held.
    void SetParticles(std::span<const Particle> posed);
    std::span<const Particle> Particles() const { return simulation.Particles(); }
    int ParticleCount() const { return static_cast<int>(Particles().size()); }

    /// While it has particles or may still emit some.
    bool IsAlive(ParticleScope scope = ParticleScope::ThisSystem) const;

    bool IsVisibleIn(const Rect& view) const override;
    void Draw(DrawList& list) const override;
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    template <typename Command>
    void ForEachIn(ParticleScope scope, Command command);
    const Affine& ParticlesToWorld() const;

    ParticleSimulation simulation{static_cast<int64_t>(Id())};
    bool paused = false;
};

} // namespace Keepstone
