/*
 * Replaces the global new and delete so that each thread counts its own calls to new; frees leave
 * the count alone.
 */
#include "Allocations.h"

#include <cstdlib>
#include <new>

namespace
{

thread_local int64_t allocationCount = 0;

} // namespace

int64_t Keepstone::AllocationCount()
{
    return allocationCount;
}

void* operator new(std::size_t size)
{
    ++allocationCount;
    // malloc(0) may return null, which would pass for exhausted memory here.
    if (void* memory = std::malloc(size > 0 ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
