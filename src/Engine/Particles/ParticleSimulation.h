// The live particles of one system and its emission clock. It knows nothing of scenes or drawing.
// Births fall on their exact moments, so an effect looks the same at any frame rate and game speed.
#pragma once

#include "Engine/Base/Affine.h"
#include "Engine/Base/Random.h"
#include "Engine/Particles/Particle.h"
#include "Engine/Particles/ParticleEmission.h"

#include <span>
#include <vector>

namespace Keepstone
{

class ParticleSimulation
{
public:
    /// What the particles of one step are born from.
    struct Source
    {
        const ParticleEmission& emission;
        ColorRange color{};
        /// From the emitter's space to the particles'.
        Affine placement{};
    };

    explicit ParticleSimulation(int64_t seed) : random(seed) {}

    /// Emits from the beginning again. Live particles stay.
    void StartEmitting();
    void StopEmitting() { emitting = false; }
    /// False once an emission that does not loop has run its course.
    bool IsEmitting() const { return emitting; }

    void Step(const Source& source, float seconds);

    std::span<const Particle> Particles() const { return particles; }
    void SetParticles(std::span<const Particle> posed) { particles.assign(posed.begin(), posed.end()); }

private:
    void Emit(const Source& source, float seconds);
    void EmitCycle(const Source& source, float from, float to);
    void Spawn(const Source& source, float age, float turn);
    float Draw(Vec2 range) { return random.Range(range.x, range.y); }

    std::vector<Particle> particles;
    Random random;
    /// Seconds since the emission began, less the cycles completed.
    float time = 0.0f;
    bool emitting = false;
};

} // namespace Keepstone
