// The slack of a hero's attack clock.
#pragma once

namespace Keepstone
{

/// Seconds. An event that is this close counts as due, so rounding cannot push it into the next step.
inline constexpr float ClockTolerance = 1e-6f;

} // namespace Keepstone
