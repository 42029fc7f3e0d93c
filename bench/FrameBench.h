// The scenes whose frames are timed one by one.
#pragma once

#include <optional>

namespace Keepstone
{

/// Each scene runs its own number of frames unless `frames` says otherwise, as for a profile.
void RegisterFrameBenchmarks(std::optional<int> frames);

} // namespace Keepstone
