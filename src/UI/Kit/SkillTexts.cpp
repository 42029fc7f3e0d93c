/*
 * Builds the title and body of a skill tooltip from the hero's definition. TooltipBody picks one
 * of three forms: the passive's own description, the summary of a flowing slash, or the active's
 * description with the mana rule on a second line. Empty names and descriptions are replaced
 * through Or.
 */
#include "UI/Kit/SkillTexts.h"

#include "Engine/Base/Format.h"

#include <fmt/core.h>

namespace Keepstone::SkillTexts
{

std::string ManaRecoveryDescription(const HeroDefinition& definition, int maxMana)
{
    // The passive decides this line, although it appears in the active skill's tooltip.
    if (definition.passiveKind == HeroPassiveKind::LightChase)
        return fmt::format("仅普攻主攻击获得 1 蓝；追光剑与连斩不回蓝。满 {} 蓝自动释放。", maxMana);
    return fmt::format("每次普攻获得 1 蓝，满 {} 蓝自动释放。", maxMana);
}

std::string FlowingSlashSummary(const SkillDefinition& skill, int maxMana)
{
    constexpr std::string_view Rules =
        "2/4/6刀按装备原概率与觉醒判定；新符文下次用。失去目标换敌，无目标结束。施法停普攻；斩击不回蓝、不触发追光剑/"
        "固定附伤；装备不递归。";
    // The multiplier is a fraction: 1.5 is passed on as 150 percent.
    return fmt::format("满{}蓝原地{}连斩/{}秒；每刀{}%攻击，随档位成长。{}", maxMana, skill.targetCount,
                       Format::Trimmed(skill.duration, 1), Format::Trimmed(skill.damageMultiplier * 100.0f, 1), Rules);
}

std::string TooltipTitle(const HeroDefinition& definition, SkillSlot slot)
{
    if (slot == SkillSlot::Passive)
        return fmt::format("被动 · {}", Or(definition.passiveSkill.skillName, "被动技能"));
    return fmt::format("主动 · {}", Or(definition.activeSkill.skillName, "主动技能"));
}

std::string TooltipBody(const HeroDefinition& definition, SkillSlot slot, int maxMana)
{
    constexpr std::string_view NoDescription = "暂无技能说明。";
    if (slot == SkillSlot::Passive)
        return std::string(Or(definition.passiveSkill.description, NoDescription));
    // The active's own description goes unused here, so editing it changes nothing for such a
    // hero.
    if (definition.activeKind == HeroActiveKind::FlowingSlash)
        return FlowingSlashSummary(definition.activeSkill, maxMana);
    return fmt::format("{}\n{}", Or(definition.activeSkill.description, NoDescription),
                       ManaRecoveryDescription(definition, maxMana));
}

} // namespace Keepstone::SkillTexts
