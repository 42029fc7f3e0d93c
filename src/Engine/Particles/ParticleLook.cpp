/*
 * Works out a particle's sprite, signed size and colour from its current state, storing nothing
 * between calls. OverLife samples the curves for size, colour and opacity.
 */
#include "Engine/Particles/ParticleLook.h"

namespace Keepstone
{
namespace
{

// Sits above the low bits, which alone pick among 2 or 4 sprites, so mirroring does not follow the
// sprite.
constexpr uint32_t MirrorBit = 1u << 16;

template <typename T>
T OverLife(const std::vector<T>& keys, const Particle& particle, const T& neutral)
{
    if (keys.empty())
        return neutral;
    const size_t last = keys.size() - 1;
    // With 3 keys and 75% of life gone the position is 1.5, halfway from key 1 to key 2. At the
    // end of life both keys are the last one.
    const float position = InverseLerp(0.0f, particle.lifetime, particle.age) * static_cast<float>(last);
    const auto key = static_cast<size_t>(SaturateToInt(position));
    return LerpUnclamped(keys[key], keys[std::min(key + 1, last)], position - static_cast<float>(key));
}

} // namespace

const Sprite* ParticleLook::SpriteOf(const Particle& particle) const
{
    if (sprites.size() <= 1)
        return sprites.empty() ? nullptr : sprites.front().get();
    // At 8 frames a second, age 0.3 gives frame 2; with seed 5 and 4 sprites that shows sprite 3.
    const auto frame = static_cast<uint32_t>(SaturateToInt(particle.age * framesPerSecond));
    return sprites[(particle.seed + frame) % sprites.size()].get();
}

Vec2 ParticleLook::SizeOf(const Particle& particle, const Sprite& sprite) const
{
    Vec2 size = particle.size * OverLife(sizeOverLife, particle, 1.0f);
    if (keepAspect)
        size.y *= sprite.PixelSize().y / sprite.PixelSize().x;
    if (mirrorHalf && (particle.seed & MirrorBit) != 0)
        size.x = -size.x;
    return size;
}

Color ParticleLook::ColorOf(const Particle& particle) const
{
    const Color color = particle.color * OverLife(colorOverLife, particle, Color::White());
    return color.Faded(OverLife(opacityOverLife, particle, 1.0f));
}

void ParticleLook::Describe(Fields& fields)
{
    fields("sprites", sprites);
    fields("framesPerSecond", framesPerSecond);
    fields("facing", facing);
    fields("pivot", pivot);
    fields("keepAspect", keepAspect);
    fields("mirrorHalf", mirrorHalf);
    fields("sizeOverLife", sizeOverLife);
    fields("opacityOverLife", opacityOverLife);
    fields("colorOverLife", colorOverLife);
}

} // namespace Keepstone
