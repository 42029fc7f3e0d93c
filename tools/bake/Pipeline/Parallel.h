// Spreads independent pieces of work over threads.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace Keepstone
{
/// Calls `work` for each index below `count` and waits for all of them. One that throws does not stop the others.
/// Returns the messages of the exceptions, in index order.
std::vector<std::string> RunInParallel(std::size_t count, int threads, const std::function<void(std::size_t)>& work);
} // namespace Keepstone
