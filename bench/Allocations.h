// Counts this thread's heap allocations.
#pragma once

#include <cstdint>

namespace Keepstone
{

int64_t AllocationCount();

} // namespace Keepstone
