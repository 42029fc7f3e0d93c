// The kinds of enemy. The values are fixed: tables are indexed by them and balance files may spell them out.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace Keepstone
{

enum class EnemyType
{
    Grunt,
    Runner,
    Tank,
    Elite,
    Boss,
    Drummer,
    Shaman,
    Warlord,
};

inline constexpr std::array AllEnemyTypes{
    EnemyType::Grunt, EnemyType::Runner,  EnemyType::Tank,   EnemyType::Elite,
    EnemyType::Boss,  EnemyType::Drummer, EnemyType::Shaman, EnemyType::Warlord,
};

/// The member's name. Empty for a value outside the enumeration.
std::string_view ToString(EnemyType type);
std::span<const std::string_view> EnumNames(EnemyType);

/// Reads a member's name, in any case, or its decimal value.
std::optional<EnemyType> TryParseEnemyType(std::string_view text);

namespace EnemyTypeRules
{

/// Every defined type but the boss.
constexpr bool IsRegular(EnemyType type)
{
    return type >= AllEnemyTypes.front() && type <= AllEnemyTypes.back() && type != EnemyType::Boss;
}

/// The types that take a hero's boss bonus without being bosses.
constexpr bool IsElite(EnemyType type)
{
    return type == EnemyType::Elite || type == EnemyType::Warlord;
}

} // namespace EnemyTypeRules
} // namespace Keepstone
