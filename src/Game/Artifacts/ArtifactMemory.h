// Recycled memory for snapshots and running effects, so that a long fight stops allocating once it is under way.
// Main thread only.
#pragma once

#include <memory>
#include <memory_resource>
#include <utility>

namespace Keepstone
{

inline std::pmr::memory_resource& ArtifactMemory()
{
#ifdef KEEPSTONE_SANITIZE
    // Recycling would hide a use after free.
    return *std::pmr::new_delete_resource();
#else
    // Never destroyed: a snapshot may be released during static destruction.
    static auto* const pool =
        new std::pmr::unsynchronized_pool_resource({.largest_required_pool_block = size_t{64} * 1024});
    return *pool;
#endif
}

template <typename T, typename... Arguments>
std::shared_ptr<T> MakeRecycled(Arguments&&... arguments)
{
    return std::allocate_shared<T>(std::pmr::polymorphic_allocator<T>(&ArtifactMemory()),
                                   std::forward<Arguments>(arguments)...);
}

} // namespace Keepstone
