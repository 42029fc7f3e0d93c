// Curves for animation. Each takes a progress, which it clamps to 0..1, and runs from 0 to 1.
#pragma once

#include "Engine/Base/Math.h"

namespace Keepstone
{

/// Starts fast and comes to rest.
constexpr float EaseOutCubic(float t)
{
    const float left = 1.0f - Clamp01(t);
    return 1.0f - left * left * left;
}

} // namespace Keepstone
