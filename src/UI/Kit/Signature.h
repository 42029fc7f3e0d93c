// The interface polls the run, and a list is rebuilt only when the signature of its inputs has changed.
#pragma once

#include <concepts>
#include <cstdint>
#include <utility>

namespace Keepstone
{

/// A 32-bit hash of a sequence of numbers. It wraps on overflow.
class Signature
{
public:
    constexpr explicit Signature(uint32_t seed = 0) : hash(seed) {}

    template <std::integral T>
    constexpr Signature& Fold(T value)
    {
        hash = hash * 31u + static_cast<uint32_t>(value);
        return *this;
    }

    constexpr bool operator==(const Signature&) const = default;

private:
    uint32_t hash;
};

/// Remembers the signature that a list was last built from.
class SignatureWatch
{
public:
    /// Stores the signature and tells whether the list has to be rebuilt.
    bool Changed(Signature current) { return std::exchange(last, current) != current; }

    /// Forces the next rebuild.
    void Invalidate() { last = Unbuilt; }

private:
    static constexpr Signature Unbuilt{0x80000000u};

    Signature last = Unbuilt;
};

} // namespace Keepstone
