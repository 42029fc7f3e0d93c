// The verdict on a configuration record, and the tests of numbers that its rules are written in.
#pragma once

#include <limits>
#include <string>
#include <type_traits>

namespace Keepstone
{

struct [[nodiscard]] Validation
{
    std::string error; ///< The first problem found; empty when valid.

    static Validation Valid() { return {}; }
    static Validation Invalid(std::string problem) { return {std::move(problem)}; }
    static Validation Unparsed() { return {"configuration could not be parsed"}; }

    /// True when valid.
    explicit operator bool() const { return error.empty(); }
};

/// Both bounds included. NaN is in no range.
template <typename Number>
constexpr bool IsInRange(Number value, std::type_identity_t<Number> minimum, std::type_identity_t<Number> maximum)
{
    return value >= minimum && value <= maximum;
}

constexpr bool IsFiniteAtLeast(float value, float minimum)
{
    return IsInRange(value, minimum, std::numeric_limits<float>::max());
}

constexpr bool IsFinitePositive(float value)
{
    return value > 0.0f && IsFiniteAtLeast(value, 0.0f);
}

} // namespace Keepstone
