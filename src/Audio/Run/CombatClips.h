// Which clip voices which hero, skill and artifact. An empty name means no cue.
#pragma once

#include "Core/Data/HeroTypes.h"

#include <string_view>

namespace Keepstone::CombatClips
{

// Serves as the plain hit in CombatCues, as Earthquake's cast and for two artifacts.
constexpr std::string_view Impact = "impact";
constexpr std::string_view Support = "support";
constexpr std::string_view Bow = "attack_bow";
constexpr std::string_view Shot = "attack_shot";
constexpr std::string_view Slash = "attack_slash";
constexpr std::string_view Fire = "attack_fire";
constexpr std::string_view Ice = "attack_ice";
constexpr std::string_view Lightning = "attack_lightning";
// SkillCueQueue compares clips with these names to learn which state a cue stands for, so state
// cues must use these constants.
constexpr std::string_view SoulSustain = "skill_soul_sustain";
constexpr std::string_view SoulEnd = "skill_soul_end";
constexpr std::string_view FrostSustain = "skill_frost_sustain";
constexpr std::string_view FrostEnd = "skill_frost_end";

std::string_view ForBasicAttack(HeroType type);
// Empty for a kind without a row, and CombatCues::OnCast then queues nothing.
std::string_view ForCast(HeroActiveKind kind);
std::string_view ForSkillHit(HeroActiveKind kind);
std::string_view ForArtifact(std::string_view equipmentId);

} // namespace Keepstone::CombatClips
