// How the HUD explains a hero's skills.
#pragma once

#include "Core/Data/HeroDefinition.h"

#include <string>
#include <string_view>

namespace Keepstone::SkillTexts
{

enum class SkillSlot
{
    Passive,
    Active,
};

/// The text, or the fallback when it is empty.
constexpr std::string_view Or(std::string_view text, std::string_view fallback)
{
    return text.empty() ? fallback : text;
}

/// How the hero gains mana, and how much of it releases the active skill.
std::string ManaRecoveryDescription(const HeroDefinition& definition, int maxMana);

/// Stands for both the description and the mana rule of a flowing slash.
std::string FlowingSlashSummary(const SkillDefinition& skill, int maxMana);

std::string TooltipTitle(const HeroDefinition& definition, SkillSlot slot);
std::string TooltipBody(const HeroDefinition& definition, SkillSlot slot, int maxMana);

} // namespace Keepstone::SkillTexts
