// When and how a particle system gives birth to particles, and what moves them. Times are in seconds.
#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Base/Math.h"

#include <array>
#include <string_view>
#include <vector>

namespace Keepstone
{

class Fields;

enum class EmitterShape
{
    /// Particles start within `radius` and fly outwards. With a `spread` below 180 it is a cone.
    Circle,
    /// Particles start within `box`, and fly in any direction within the spread.
    Box,
};

constexpr std::array<std::string_view, 2> EnumNames(EmitterShape)
{
    return {"Circle", "Box"};
}

struct ParticleBurst
{
    /// From the start of each cycle.
    float time = 0.0f;
    int count = 0;

    void Describe(Fields& fields);
};

/// Each particle is born with a colour between the two.
struct ColorRange
{
    Color min = Color::White();
    Color max = Color::White();

    ColorRange Tinted(const Color& tint) const { return {min * tint, max * tint}; }
    bool operator==(const ColorRange&) const = default;
    void Describe(Fields& fields);
};

/// Every Vec2 but `box` is a range, from which each particle draws a value.
struct ParticleEmission
{
    static constexpr float MinDuration = 0.01f;
    static constexpr int MaxCapacity = 1024;

    float delay = 0.0f;
    /// Of one cycle.
    float duration = 1.0f;
    bool loop = false;
    /// Particles a second.
    float rate = 0.0f;
    std::vector<ParticleBurst> bursts;
    /// Births beyond this many live particles are dropped.
    int capacity = 128;

    EmitterShape shape = EmitterShape::Circle;
    float radius = 0.0f;
    /// The share of the radius in which nothing is born; 1 leaves only the rim.
    float hollow = 0.0f;
    Vec2 box{1.0f, 1.0f};
    /// Particles fly within `spread` degrees to either side of `heading`, which is counter-clockwise from +x.
    float heading = 0.0f;
    float spread = 180.0f;

    Vec2 lifetime{1.0f, 1.0f};
    Vec2 speed{};
    Vec2 size{1.0f, 1.0f};
    Vec2 rotation{};
    Vec2 spin{};
    Vec2 height{};
    Vec2 rise{};

    /// Takes this much from `rise` a second.
    float gravity = 0.0f;
    /// The velocity falls to 1/e in 1/drag seconds.
    float drag = 0.0f;
    /// Particles stay behind when their system moves.
    bool worldSpace = false;

    void Describe(Fields& fields);
};

} // namespace Keepstone
