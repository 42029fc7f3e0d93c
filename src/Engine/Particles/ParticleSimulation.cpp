#include "Engine/Particles/ParticleSimulation.h"

namespace Keepstone
{
namespace
{

/// How an emission's forces act over one span of time.
class Motion
{
public:
    Motion(const ParticleEmission& emission, float span)
        : seconds(span),
          fall(emission.gravity * span),
          damping(std::exp(-emission.drag * span)),
          travel(emission.drag != 0.0f ? (1.0f - damping) / emission.drag : span)
    {
    }

    void Apply(Particle& particle) const
    {
        particle.age += seconds;
        particle.position += particle.velocity * travel;
        particle.velocity *= damping;
        particle.height += (particle.rise - 0.5f * fall) * seconds;
        particle.rise -= fall;
        particle.rotation += particle.spin * seconds;
    }

private:
    float seconds;
    float fall;
    float damping;
    float travel;
};

} // namespace

void ParticleSimulation::StartEmitting()
{
    time = 0.0f;
    emitting = true;
}

void ParticleSimulation::Step(const Source& source, float seconds)
{
    if (!(seconds > 0.0f))
        return;

    if (!particles.empty())
    {
        const Motion motion(source.emission, seconds);
        for (Particle& particle : particles)
            motion.Apply(particle);
        std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    }
    if (emitting)
        Emit(source, seconds);
}

void ParticleSimulation::Emit(const Source& source, float seconds)
{
    const ParticleEmission& emission = source.emission;
    const float from = time - emission.delay;
    const float to = from + seconds;
    time += seconds;
    EmitCycle(source, from, to);
    if (to < emission.duration)
        return;

    emitting = emission.loop;
    if (emission.loop)
    {
        // Whole cycles within a single step are skipped: no step can cost more than two.
        const float intoCycle = std::fmod(to, emission.duration);
        EmitCycle(source, 0.0f, intoCycle);
        time = emission.delay + intoCycle;
    }
}

/// Gives birth to what is due in [from, to) of a cycle, each particle as old as it would be at `to`.
void ParticleSimulation::EmitCycle(const Source& source, float from, float to)
{
    const ParticleEmission& emission = source.emission;
    for (const ParticleBurst& burst : emission.bursts)
    {
        if (burst.time < from || burst.time >= to)
            continue;
        // Each particle has its own slice of the spread, so that a few never fly off in a clump.
        const int count = std::min(burst.count, emission.capacity);
        for (int index = 0; index < count; ++index)
            Spawn(source, to - burst.time,
                  (static_cast<float>(index) + random.NextFloat()) / static_cast<float>(count));
    }

    const int end = CeilToInt(Clamp(to, 0.0f, emission.duration) * emission.rate);
    const int begin = std::max(CeilToInt(from * emission.rate), std::max(end, emission.capacity) - emission.capacity);
    for (int index = begin; index < end; ++index)
        Spawn(source, to - static_cast<float>(index) / emission.rate, random.NextFloat());
}

/// `turn` is the particle's place within the spread, or along the box, from 0 to 1.
void ParticleSimulation::Spawn(const Source& source, float age, float turn)
{
    const ParticleEmission& emission = source.emission;
    Particle particle;
    particle.lifetime = Draw(emission.lifetime);
    if (age >= particle.lifetime || std::ssize(particles) >= emission.capacity)
        return;

    const bool inBox = emission.shape == EmitterShape::Box;
    const float side = 2.0f * (inBox ? random.NextFloat() : turn) - 1.0f;
    const Vec2 direction = DirectionOf(emission.heading + emission.spread * side);
    const Vec2 start = inBox ? Vec2(turn - 0.5f, random.NextFloat() - 0.5f) * emission.box
                             : direction * emission.radius * std::sqrt(Draw({emission.hollow * emission.hollow, 1.0f}));
    particle.position = source.placement.TransformPoint(start);
    particle.velocity = Vec2(source.placement.TransformVector(Vec3(direction * Draw(emission.speed), 0.0f)));
    particle.size = Vec2(Draw(emission.size));
    particle.rotation = Draw(emission.rotation);
    particle.spin = Draw(emission.spin);
    particle.height = Draw(emission.height);
    particle.rise = Draw(emission.rise);
    particle.color = Lerp(source.color.min, source.color.max, random.NextFloat());
    particle.seed = static_cast<uint32_t>(random.NextBits());

    Motion(emission, age).Apply(particle);
    particles.push_back(particle);
}

} // namespace Keepstone
