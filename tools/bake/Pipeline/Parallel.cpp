/*
 * Threads take indices from a shared atomic counter until none are left. Each index has its own
 * error slot, so the slots need no lock.
 */
#include "Pipeline/Parallel.h"

#include <atomic>
#include <thread>

namespace Keepstone
{
std::vector<std::string> RunInParallel(std::size_t count, int threads, const std::function<void(std::size_t)>& work)
{
    std::vector<std::string> errors(count);
    std::atomic<std::size_t> next = 0;
    const auto drain = [&] {
        for (std::size_t index = next++; index < count; index = next++)
        {
            try
            {
                work(index);
            }
            catch (const std::exception& error)
            {
                errors[index] = error.what();
            }
        }
    };

    std::vector<std::jthread> workers;
    for (int thread = 1; thread < threads; ++thread)
        workers.emplace_back(drain);
    // The calling thread works too, so `threads` of 1 starts no others.
    drain();
    // Destroying the jthreads joins them, which must happen before `errors` is read.
    workers.clear();

    std::erase(errors, std::string());
    return errors;
}
} // namespace Keepstone
