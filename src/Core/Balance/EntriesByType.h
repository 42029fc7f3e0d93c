// Lookups in lists of records that name an enemy type in their text field `type`.
#pragma once

#include "Core/Data/EnemyType.h"

#include <vector>

namespace Keepstone
{

/// The first entry for the type, or null.
template <typename Entry>
const Entry* FindEntryOfType(const std::vector<Entry>& entries, EnemyType type)
{
    for (const Entry& entry : entries)
    {
        if (TryParseEnemyType(entry.type) == type)
            return &entry;
    }
    return nullptr;
}

/// The type that an entry of the list names, unless an earlier entry names it too.
template <typename Entry>
std::optional<EnemyType> TryGetUniqueType(const std::vector<Entry>& entries, const Entry& entry)
{
    const auto type = TryParseEnemyType(entry.type);
    return type && FindEntryOfType(entries, *type) == &entry ? type : std::nullopt;
}

} // namespace Keepstone
