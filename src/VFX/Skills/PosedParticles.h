// A fixed buffer of particles that an effect poses by hand and hands whole to a paused system, so that nothing
// simulates on its own and no sample allocates.
#pragma once

#include "Engine/Particles/Particle.h"
#include "Engine/Particles/ParticleSystem.h"

#include <array>

namespace Keepstone
{

/// Colours are kept to 8 bits a channel, as a stored particle would be.
inline Color ToStoredColor(const Color& color)
{
    const auto byte = [](float channel) { return static_cast<uint32_t>(RoundToInt(Clamp01(channel) * 255.0f)); };
    return Color::FromBytes(byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

template <size_t Capacity>
class PosedParticles
{
public:
    /// Dropped when the buffer is full. Rotation is in degrees clockwise; lifetime and age make a still particle.
    void Add(Vec2 position, Vec2 size, const Color& color, float rotation, uint32_t seed)
    {
        if (count == Capacity)
            return;
        records[count++] = {.position = position,
                            .size = size,
                            .rotation = rotation,
                            .color = ToStoredColor(color),
                            .seed = seed,
                            .lifetime = 1.0f};
    }

    void Reset() { count = 0; }
    int Count() const { return static_cast<int>(count); }
    std::span<const Particle> Posed() const { return {records.data(), count}; }

    /// Pauses the system for good and shows exactly these particles. Nothing without a system.
    void WriteTo(ParticleSystem* system) const
    {
        if (system != nullptr)
            system->SetParticles(Posed());
    }

private:
    std::array<Particle, Capacity> records{};
    size_t count = 0;
};

/// Stops a system from emitting and removes its particles; children untouched. Nothing without a system.
inline void ClearParticles(ParticleSystem* system)
{
    if (system != nullptr)
        system->Clear();
}

inline int LiveParticles(const ParticleSystem* system)
{
    return system != nullptr ? system->ParticleCount() : 0;
}

} // namespace Keepstone
