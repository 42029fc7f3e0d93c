// What the animation libraries have in common: each holds a list of sets, one or more for each type.
#pragma once

#include <algorithm>
#include <vector>

namespace Keepstone
{

/// The first valid set whose `typeOf` is the type, or null.
template <typename Set, typename Type>
const Set* FindValidSet(const std::vector<Set>& sets, Type Set::* typeOf, Type type)
{
    const auto set = std::ranges::find_if(
        sets, [&](const Set& candidate) { return candidate.*typeOf == type && candidate.IsValid(); });
    return set != sets.end() ? &*set : nullptr;
}

} // namespace Keepstone
