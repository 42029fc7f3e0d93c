// Reading a configuration file that the game can do without.
#pragma once

#include "Engine/Base/Strings.h"
#include "Engine/Resources/Fields.h"

namespace Keepstone
{

/// None for a text that holds no record at all. Throws ContentError, naming the place, for a malformed one.
template <Record T>
std::optional<T> ParseOptionalRecord(std::string_view text)
{
    text = Trim(text);
    if (text.empty() || text == "null")
        return std::nullopt;
    return ParseRecord<T>(text);
}

} // namespace Keepstone
