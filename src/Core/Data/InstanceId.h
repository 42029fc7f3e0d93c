// The id of one owned item: a short text, ordered like a string.
// It is stored inline because every damage source carries a copy, and a hit must not allocate.
#pragma once

#include <algorithm>
#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Keepstone
{

class InstanceId
{
public:
    static constexpr std::size_t Capacity = 31;

    /// The empty id: no item, or an item that has no identity yet.
    constexpr InstanceId() = default;

    /// Throws std::length_error for a text longer than Capacity.
    constexpr InstanceId(std::string_view text) : length(static_cast<std::uint8_t>(text.size()))
    {
        if (text.size() > Capacity)
            throw std::length_error("An item instance id is too long.");
        std::copy(text.begin(), text.end(), characters.begin());
    }
    constexpr InstanceId(const char* text) : InstanceId(std::string_view(text)) {}
    InstanceId(const std::string& text) : InstanceId(std::string_view(text)) {}

    constexpr bool IsEmpty() const { return length == 0; }
    constexpr std::string_view View() const { return {characters.data(), length}; }

    friend constexpr bool operator==(const InstanceId& a, const InstanceId& b) { return a.View() == b.View(); }
    friend constexpr auto operator<=>(const InstanceId& a, const InstanceId& b) { return a.View() <=> b.View(); }

private:
    std::array<char, Capacity> characters{};
    std::uint8_t length = 0;
};

} // namespace Keepstone

template <>
struct std::hash<Keepstone::InstanceId>
{
    std::size_t operator()(const Keepstone::InstanceId& id) const { return std::hash<std::string_view>{}(id.View()); }
};
