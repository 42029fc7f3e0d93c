// The shapes of beams, as polylines in world units. Nothing here allocates.
#pragma once

#include "Engine/Base/Math.h"

#include <array>
#include <span>

namespace Keepstone
{

float PathLength(std::span<const Vec2> path);

/// A short offshoot of a beam.
struct BeamBranch
{
    /// Where it leaves the main path, from 0 to 1.
    float from = 0.0f;
    /// The place on the main path beside which its tip lies.
    float to = 1.0f;
    /// From there to the tip; positive to the left.
    float reach = 0.0f;
    /// Varies the kinks.
    float phase = 0.0f;

    /// The path must not be empty.
    std::array<Vec2, 5> PointsAlong(std::span<const Vec2> path) const;
};

/// A lightning bolt. Its ends are exact, and its kinks differ with the time at which it strikes.
class ElectricZigZag
{
public:
    static constexpr int MinSegments = 6;
    static constexpr int MaxSegments = 28;

    /// `direction` is the unit vector from one end to the other.
    ElectricZigZag(Vec2 from, Vec2 to, Vec2 direction, double time);

    std::span<const Vec2> Points() const { return std::span(points).first(static_cast<size_t>(segments) + 1); }

private:
    std::array<Vec2, MaxSegments + 1> points{};
    int segments = MinSegments;
};

} // namespace Keepstone
