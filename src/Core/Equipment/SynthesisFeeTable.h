// What the player pays, on top of the materials, to have two items combined.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace Keepstone::SynthesisFeeTable
{

/// Fees and quotable shop prices are multiples of this.
inline constexpr int PriceStep = 5;

enum class FeeKind
{
    None,
    Regular,
    Artifact,
};

struct Entry
{
    std::string_view id;
    std::int64_t fee = 0;
};

FeeKind GetFeeKind(std::string_view id);

/// A table must price every synthesized item once, in whole steps, and no artifact may be free.
bool IsValid(std::span<const Entry> entries);

/// The built-in table.
std::span<const Entry> Entries();

/// Whether the built-in table is valid. If it is not, nothing at all has a price.
bool IsUsable();

std::optional<int> TryGetFee(std::string_view resultId);

} // namespace Keepstone::SynthesisFeeTable
