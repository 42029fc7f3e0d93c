// How the particles of one system are drawn.
#pragma once

#include "Engine/Particles/Particle.h"
#include "Engine/Render/Sprite.h"

namespace Keepstone
{

enum class ParticleFacing
{
    /// Turned and scaled with the system, like a child object.
    Emitter,
    /// Only its position follows the system: it stands upright and its size is in world units.
    Upright,
    /// Like Upright, with its +x along its way.
    Velocity,
};

constexpr std::array<std::string_view, 3> EnumNames(ParticleFacing)
{
    return {"Emitter", "Upright", "Velocity"};
}

/// The keys of a curve are spread evenly over a particle's life; an empty curve changes nothing.
struct ParticleLook
{
    /// Each particle shows one of them, chosen by its seed.
    std::vector<Asset<Sprite>> sprites;
    /// Above 0, each particle loops through the sprites.
    float framesPerSecond = 0.0f;

    ParticleFacing facing = ParticleFacing::Emitter;
    /// The point of the quad that lies on the particle, as a fraction from the bottom left.
    Vec2 pivot{0.5f, 0.5f};
    /// Multiplies the height so that a square particle shows its sprite undistorted.
    bool keepAspect = false;
    /// Mirrors about half of the particles, for variety.
    bool mirrorHalf = false;

    std::vector<float> sizeOverLife;
    std::vector<float> opacityOverLife;
    std::vector<Color> colorOverLife;

    /// None without sprites, and for one that is missing.
    const Sprite* SpriteOf(const Particle& particle) const;
    Vec2 SizeOf(const Particle& particle, const Sprite& sprite) const;
    Color ColorOf(const Particle& particle) const;

    void Describe(Fields& fields);
};

} // namespace Keepstone
