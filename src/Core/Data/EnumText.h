// Text forms of an enumeration that counts up from 0 and has an `EnumNames` function beside it.
#pragma once

#include "Engine/Base/Strings.h"

#include <optional>
#include <string_view>

namespace Keepstone
{

/// Empty for a value outside the enumeration.
template <typename Enum>
std::string_view GetEnumName(Enum value)
{
    const auto names = EnumNames(value);
    const auto index = static_cast<size_t>(value);
    return index < names.size() ? names[index] : std::string_view();
}

/// Reads a member's name, in any case, or its decimal value.
template <typename Enum>
std::optional<Enum> TryParseEnum(std::string_view text)
{
    const auto names = EnumNames(Enum{});
    const std::optional<size_t> number = ParseNumber<size_t>(text);
    for (size_t index = 0; index < names.size(); ++index)
    {
        if (number == index || EqualsIgnoringCase(names[index], text))
            return static_cast<Enum>(index);
    }
    return std::nullopt;
}

} // namespace Keepstone
