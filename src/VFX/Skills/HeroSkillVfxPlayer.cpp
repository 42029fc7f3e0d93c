/*
 * Maps a skill to its template, loads it on demand into one shared cache and instantiates it.
 * Play, PlaySwordWave and PlayProjectile all get their templates through LoadInto, except that
 * PiercingSnipe leaves its look to the projectile component. A projectile is launched even when no
 * template is found, because the component carries the damage.
 */
#include "VFX/Skills/HeroSkillVfxPlayer.h"

#include "Engine/Scene/Template.h"
#include "Game/Combat/HeroSkillProjectileVfx.h"

#include <array>
#include <string>

namespace Keepstone::HeroSkillVfxPlayer
{
namespace
{

using enum HeroActiveKind;

// Sizes both the name table and the cache, so the range check in GetPrefabName covers both. The
// table is indexed by enum value, so its order must follow HeroActiveKind.
constexpr size_t SkillCount = 10;

/// By HeroActiveKind. The arrow rain, the blade storm and the flowing slash have effects of their own.
constexpr std::array<std::string_view, SkillCount> PrefabNames{
    "",
    "VFX_RicochetArcher_RicochetStorm",
    "VFX_Vera_PiercingSnipe",
    "",
    "VFX_SwordSoul_Awakening",
    "VFX_Earthshaker_Earthquake",
    "VFX_FireMage_FlameStorm",
    "VFX_IceMage_FrostNova",
    "VFX_ThunderMage_Thunderfall",
    "",
};

struct Cache
{
    std::array<Asset<Template>, SkillCount> skills;
    Asset<Template> swordWave;
};

Cache& Cached()
{
    static Cache cache;
    return cache;
}

/// Keeps what loaded; a miss stays empty, so that it is tried again.
template <typename Path>
const Template* LoadInto(Asset<Template>& slot, Path path)
{
    // The path is a callable so that its string is built only when the slot is empty.
    if (!slot)
        slot = LoadAsset<Template>(path());
    return slot.get();
}

} // namespace

std::string_view GetPrefabName(HeroActiveKind skill)
{
    const auto index = static_cast<size_t>(skill);
    return index < SkillCount ? PrefabNames[index] : std::string_view{};
}

const Template* LoadPrefab(HeroActiveKind skill)
{
    const std::string_view name = GetPrefabName(skill);
    // Also catches values outside the table, which come back as an empty name, before they can
    // index the cache.
    if (name.empty())
        return nullptr;
    return LoadInto(Cached().skills[static_cast<size_t>(skill)],
                    [name] { return std::string(ResourceRoot) + std::string(name); });
}

void ResetCache()
{
    Cached() = {};
}

bool Play(HeroActiveKind skill, SceneObject* caster, Vec3 position)
{
    const Template* prefab = LoadPrefab(skill);
    if (prefab == nullptr)
        return false;
    SceneObject& effect = Instantiate(*prefab, position, 0.0f);
    if (skill == SwordSoulAwakening && caster != nullptr)
    {
        // The awakening ends up at the caster's origin, so the position passed in has no lasting
        // effect on it.
        effect.SetParent(caster, Keep::WorldPlacement);
        effect.SetLocalPosition({});
    }
    return true;
}

bool PlaySwordWave(Vec3 position, float radius)
{
    const Template* prefab = LoadInto(Cached().swordWave, [] { return SwordWavePath; });
    if (prefab == nullptr)
        return false;
    SceneObject& wave = Instantiate(*prefab, position, 0.0f);
    // Multiplies the template's own scale: a radius of 2.5 enlarges it 2.5 times, while zero or a
    // negative radius gives 0.1.
    wave.SetLocalScale(wave.LocalScale() * std::max(radius, SmallestSwordWave));
    return true;
}

bool PlayProjectile(HeroActiveKind skill, Vec3 from, Vec3 to, float speed, HeroUnit* owner, float damage,
                    float collisionRadius, const std::optional<CombatDamageSource>& source, bool critical)
{
    if (skill == PiercingSnipe)
    {
        auto& shot = SceneObject::Create("VeraPiercingProjectile").Add<HeroSkillProjectileVfx>();
        shot.Launch(from, to, speed, owner, damage, collisionRadius, source, critical);
        // Read after Launch, from the shot itself, as no template was loaded here to judge by.
        return shot.HasParticlePresentation();
    }

    const Template* prefab = LoadPrefab(skill);
    SceneObject& object =
        prefab != nullptr
            ? Instantiate(*prefab, from, 0.0f)
            : SceneObject::Create(std::string(EnumNames(skill)[static_cast<size_t>(skill)]) + "Projectile");
    // A template may already carry the component, while the bare object does not; GetOrAdd serves
    // both.
    object.GetOrAdd<HeroSkillProjectileVfx>().Launch(from, to, speed, owner, damage, collisionRadius, source, critical);
    return prefab != nullptr;
}

} // namespace Keepstone::HeroSkillVfxPlayer
