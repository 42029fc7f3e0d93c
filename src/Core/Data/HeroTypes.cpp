/*
 * Gives the hero enumerations their text. Each table lists names in the order of its enumerators,
 * EnumNames picks the table by the argument's type alone, and ToString looks a value up through
 * GetEnumName.
 */
#include "Core/Data/HeroTypes.h"

#include "Core/Data/EnumText.h"

namespace Keepstone
{
namespace
{

// The position is the enumerator's value: HeroType::Vera is 2 and finds the third name. A new
// enumerator needs its name at the same place here, or the later names shift.
constexpr std::string_view HeroNames[] = {
    "PhantomArcher", "RicochetArcher", "Vera",    "SwordSaint",  "SwordSoul",
    "Earthshaker",   "FireMage",       "IceMage", "ThunderMage",
};

constexpr std::string_view PassiveNames[] = {
    "MultiProjectile", "ChainAttack", "CriticalStrike", "SwordWave",  "MeleeSplash",
    "Aftershock",      "Burning",     "ColdStack",      "StaticMark", "LightChase",
};

constexpr std::string_view ActiveNames[] = {
    "PhantomStorm", "RicochetStorm", "PiercingSnipe", "BladeStorm",  "SwordSoulAwakening",
    "Earthquake",   "FlameStorm",    "FrostNova",     "Thunderfall", "FlowingSlash",
};

} // namespace

std::span<const std::string_view> EnumNames(HeroType)
{
    return HeroNames;
}

std::span<const std::string_view> EnumNames(HeroPassiveKind)
{
    return PassiveNames;
}

std::span<const std::string_view> EnumNames(HeroActiveKind)
{
    return ActiveNames;
}

std::string_view ToString(HeroType type)
{
    return GetEnumName(type);
}

std::string_view ToString(HeroPassiveKind kind)
{
    return GetEnumName(kind);
}

std::string_view ToString(HeroActiveKind kind)
{
    return GetEnumName(kind);
}

} // namespace Keepstone
