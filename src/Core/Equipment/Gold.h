// Arithmetic on amounts of gold, which are ints and must never wrap.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <numeric>
#include <optional>

namespace Keepstone
{

/// The sum of amounts that are not negative, or none when it does not fit an int.
constexpr std::optional<int> TrySumGold(std::initializer_list<int> amounts)
{
    const std::int64_t sum = std::accumulate(amounts.begin(), amounts.end(), std::int64_t{0});
    if (sum > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(sum);
}

} // namespace Keepstone
