/*
 * Maps a hero type, an active skill or an equipment id to the clip that voices it. Three constant
 * tables hold the pairs, and one linear search serves them all. A key without a row gives an empty
 * name, except for basic attacks, which fall back to the slash.
 */
#include "Audio/Run/CombatClips.h"

#include "Core/Data/EquipmentIds.h"

#include <algorithm>

namespace Keepstone::CombatClips
{
namespace
{

template <typename Key>
struct Row
{
    Key key;
    std::string_view clip;
    // Empty where a row names only two values: BladeStorm has a cast clip but no hit clip.
    std::string_view hitClip;
};

constexpr Row<HeroType> BasicAttacks[] = {
    {HeroType::PhantomArcher, Bow}, {HeroType::RicochetArcher, Bow}, {HeroType::Vera, Shot},
    {HeroType::FireMage, Fire},     {HeroType::IceMage, Ice},        {HeroType::ThunderMage, Lightning},
};

constexpr Row<HeroActiveKind> Skills[] = {
    {HeroActiveKind::PhantomStorm, "skill_arrow_rain", Bow},
    {HeroActiveKind::RicochetStorm, "skill_ricochet", Bow},
    {HeroActiveKind::PiercingSnipe, "skill_pierce", Shot},
    {HeroActiveKind::BladeStorm, "skill_blade_storm"},
    {HeroActiveKind::SwordSoulAwakening, "skill_soul"},
    {HeroActiveKind::Earthquake, Impact},
    {HeroActiveKind::FlameStorm, "skill_flame_storm", Fire},
    {HeroActiveKind::FrostNova, "skill_frost_nova", Ice},
    {HeroActiveKind::Thunderfall, "skill_thunder", Lightning},
    {HeroActiveKind::FlowingSlash, "skill_flowing_slash", Slash},
};

// The ids are compared by their text, not by address.
constexpr Row<std::string_view> Artifacts[] = {
    {EquipmentIds::Earthsplitter, Impact},
    {EquipmentIds::FlameSword, Fire},
    {EquipmentIds::FrostBow, Ice},
    {EquipmentIds::HurricaneArrow, Bow},
    {EquipmentIds::ElectricBlade, Lightning},
    {EquipmentIds::HunterKingSigil, Impact},
    {EquipmentIds::PhantomDoubleBlade, Slash},
};

// Returns a copy, because a missing key has no row to refer to: it gets a new one with the
// fallback as clip and an empty hitClip.
template <typename Key, size_t Count>
Row<Key> Find(const Row<Key> (&table)[Count], Key key, std::string_view fallback = {})
{
    const auto* row = std::ranges::find(table, key, &Row<Key>::key);
    return row != std::end(table) ? *row : Row<Key>{key, fallback};
}

} // namespace

std::string_view ForBasicAttack(HeroType type)
{
    return Find(BasicAttacks, type, Slash).clip;
}

std::string_view ForCast(HeroActiveKind kind)
{
    return Find(Skills, kind).clip;
}

std::string_view ForSkillHit(HeroActiveKind kind)
{
    return Find(Skills, kind).hitClip;
}

std::string_view ForArtifact(std::string_view equipmentId)
{
    return Find(Artifacts, equipmentId).clip;
}

} // namespace Keepstone::CombatClips
