/*
 * Supplies the name table through which the generic enum helpers print and parse enemy types.
 */
#include "Core/Data/EnemyType.h"

#include "Core/Data/EnumText.h"

namespace Keepstone
{
namespace
{

// The order must match EnemyType, because a name's index is its value.
constexpr std::string_view Names[] = {"Grunt", "Runner", "Tank", "Elite", "Boss", "Drummer", "Shaman", "Warlord"};

} // namespace

std::span<const std::string_view> EnumNames(EnemyType)
{
    return Names;
}

std::string_view ToString(EnemyType type)
{
    return GetEnumName(type);
}

std::optional<EnemyType> TryParseEnemyType(std::string_view text)
{
    return TryParseEnum<EnemyType>(text);
}

} // namespace Keepstone
