// Spawns the authored effects of the heroes' active skills and of the sword wave. Each call says whether an authored
// effect existed, so that the hero can fall back on a plain sprite. What it spawns ends itself.
#pragma once

#include "Core/Data/HeroTypes.h"
#include "Engine/Base/Math.h"
#include "Engine/Resources/Resources.h"

#include <optional>
#include <string_view>

namespace Keepstone
{

class HeroUnit;
class SceneObject;
class Template;
struct CombatDamageSource;

namespace HeroSkillVfxPlayer
{

inline constexpr std::string_view ResourceRoot = "VFX/HeroSkills/";
inline constexpr std::string_view SwordWavePath = "VFX/HeroSkills/VFX_SwordSaint_SwordWave";
/// No sword wave is scaled below this.
inline constexpr float SmallestSwordWave = 0.1f;

/// The template's name under ResourceRoot; empty for a skill whose effect is drawn in code.
std::string_view GetPrefabName(HeroActiveKind skill);
/// Null when there is none; a miss is tried again at the next request.
const Template* LoadPrefab(HeroActiveKind skill);
void ResetCache();

/// At the position, unturned. The sword soul's awakening follows its caster.
bool Play(HeroActiveKind skill, SceneObject* caster, Vec3 position);
/// The template is drawn for a radius of 1.
bool PlaySwordWave(Vec3 position, float radius);
/// Launches a damaging skill projectile, which deals its damage whether or not it has an authored look.
bool PlayProjectile(HeroActiveKind skill, Vec3 from, Vec3 to, float speed, HeroUnit* owner, float damage,
                    float collisionRadius, const std::optional<CombatDamageSource>& source, bool critical);

} // namespace HeroSkillVfxPlayer
} // namespace Keepstone
