/*
 * Writes the stat line and the effect text of an item from its definition. The stat line is driven
 * by a table of columns, and the effect text comes from a table by item id or else from the
 * artifact growth text. ArtifactEquipmentRules calls back into the stat line, passing a stage's
 * multiplier or the step between two stages.
 */
#include "Core/Data/EquipmentIds.h"
#include "Core/Equipment/ArtifactEquipmentRules.h"
#include "Core/Equipment/EquipmentEconomy.h"
#include "Engine/Base/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace Keepstone::EquipmentEconomy
{
namespace
{

// Pairs a label with a pointer to the bonus member, so one loop can print every column.
struct StatColumn
{
    std::string_view label;
    float EquipmentDefinition::* bonus;
    bool isPercent;
};

// The row order is the order in the printed line. A percent column holds a fraction, which is
// multiplied by 100 for display.
constexpr StatColumn StatColumns[] = {
    {"攻击", &EquipmentDefinition::damageBonus, false},
    {"攻速", &EquipmentDefinition::attackSpeedBonus, true},
    {"暴击率", &EquipmentDefinition::critChanceBonus, true},
    {"暴伤", &EquipmentDefinition::critDamageBonus, true},
    {"射程", &EquipmentDefinition::rangeBonus, false},
    {"技能伤害", &EquipmentDefinition::skillDamageBonus, true},
    {"首领/精英伤害", &EquipmentDefinition::bossDamageBonus, true},
};

constexpr int StatDecimals = 2;

struct ProcText
{
    std::string_view id;
    std::string_view text;
};

constexpr std::string_view FixedBonusText = "附伤固定，不暴击、不扩散。";

// The numbers in these texts are written by hand and must be kept equal to the rules; the 30% of
// FrostEmblem, for one, is also its chance in ArtifactEquipmentRules.
constexpr ProcText ProcTexts[] = {
    {EquipmentIds::BreachSpike, "普攻15%施加破阵：目标下次受到的任意伤害+20%。标记持续2秒，不叠加。"},
    {EquipmentIds::LuckyCoin, "击杀主波普通怪或精英，10%额外获得1金币；每次击杀最多1金币。"},
    {EquipmentIds::SwiftCombo, "普攻15%追加100%攻击伤害。追击不暴击、不触发装备。多件概率相加，最多追击一次。"},
    {EquipmentIds::GaleHunterBadge, FixedBonusText},
    {EquipmentIds::LightningGem, FixedBonusText},
    {EquipmentIds::FrostEmblem, "普攻30%使目标减速25%，持续3秒。"},
    {EquipmentIds::WoodenMallet,
     "普攻12%击退敌人，首领效果减弱。\n击退0.6（首领0.12）；每目标每秒一次，每圈最多1.8（首领0.36）。"},
};

} // namespace

std::string GetStatDescription(const EquipmentDefinitionPtr& definition, float multiplier,
                               bool includeFixedMainHitBonus)
{
    if (!definition)
        return {};

    std::vector<std::string> stats;
    for (const auto& [label, bonus, isPercent] : StatColumns)
    {
        // A crit chance bonus of 0.05 at multiplier 1.5 prints as +7.5%. A zero bonus is skipped,
        // and a negative one brings its own minus sign.
        const float value = (*definition).*bonus * multiplier * (isPercent ? 100.0f : 1.0f);
        if (value != 0.0f)
            stats.push_back(fmt::format("{}{}{}{}", label, value > 0.0f ? "+" : "",
                                        Format::Trimmed(value, StatDecimals), isPercent ? "%" : ""));
    }
    // Flat damage is printed as it stands, without the multiplier.
    if (includeFixedMainHitBonus && definition->fixedMainHitBonus != 0.0f)
        stats.push_back("普攻单体附伤+" + Format::Trimmed(definition->fixedMainHitBonus, StatDecimals));
    // With no stats the result is empty, which the artifact growth text checks for to print its
    // own word for none.
    return fmt::to_string(fmt::join(stats, " · "));
}

std::string GetProcDescription(const EquipmentDefinitionPtr& definition)
{
    if (!definition)
        return {};
    // A row here takes precedence over the growth text, even for an artifact. An item that has no
    // row and is no artifact gets an empty text.
    const auto* const row = std::ranges::find(ProcTexts, definition->equipmentId, &ProcText::id);
    return row != std::end(ProcTexts) ? std::string(row->text)
                                      : ArtifactEquipmentRules::GetGrowthDescription(definition);
}

} // namespace Keepstone::EquipmentEconomy
