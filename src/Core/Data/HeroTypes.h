// The kinds of hero and of hero skill. The values are fixed: tables all over the game are indexed by them.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace Keepstone
{

enum class HeroType
{
    PhantomArcher,
    RicochetArcher,
    Vera,
    SwordSaint,
    SwordSoul,
    Earthshaker,
    FireMage,
    IceMage,
    ThunderMage,
};

enum class HeroPassiveKind
{
    MultiProjectile,
    ChainAttack,
    CriticalStrike,
    SwordWave,
    MeleeSplash,
    Aftershock,
    Burning,
    ColdStack,
    StaticMark,
    LightChase,
};

enum class HeroActiveKind
{
    PhantomStorm,
    RicochetStorm,
    PiercingSnipe,
    BladeStorm,
    SwordSoulAwakening,
    Earthquake,
    FlameStorm,
    FrostNova,
    Thunderfall,
    FlowingSlash,
};

inline constexpr std::array AllHeroTypes{
    HeroType::PhantomArcher, HeroType::RicochetArcher, HeroType::Vera,    HeroType::SwordSaint,  HeroType::SwordSoul,
    HeroType::Earthshaker,   HeroType::FireMage,       HeroType::IceMage, HeroType::ThunderMage,
};

/// The member's name, as used in object names and resource paths. Empty for a value outside the enumeration.
std::string_view ToString(HeroType type);
std::string_view ToString(HeroPassiveKind kind);
std::string_view ToString(HeroActiveKind kind);

std::span<const std::string_view> EnumNames(HeroType);
std::span<const std::string_view> EnumNames(HeroPassiveKind);
std::span<const std::string_view> EnumNames(HeroActiveKind);

} // namespace Keepstone
