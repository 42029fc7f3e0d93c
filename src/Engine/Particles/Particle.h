// One particle: a quad that an emitter moves, or that an effect poses by hand.
#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Base/Math.h"

#include <cstdint>

namespace Keepstone
{

struct Particle
{
    /// In the system's space.
    Vec2 position{};
    Vec2 size{1.0f, 1.0f};
    /// Degrees clockwise.
    float rotation = 0.0f;
    Color color = Color::White();
    /// Picks among the system's sprites.
    uint32_t seed = 0;

    Vec2 velocity{};
    /// Degrees clockwise a second.
    float spin = 0.0f;

    /// World units above `position`, and their change a second. Up stays up however the system is turned or scaled.
    float height = 0.0f;
    float rise = 0.0f;

    float age = 0.0f;
    float lifetime = 1.0f;
};

} // namespace Keepstone
