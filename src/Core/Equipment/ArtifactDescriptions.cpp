/*
 * Builds the player's texts about artifacts from the numbers in the rule tables and the fixed
 * wording of ArtifactSkillTexts. GetDescription joins the progress label, the catalogue text and
 * the present stats; the catalogue text in turn walks the stages and asks for each one's unlock
 * text. Auras take their own branch, with strengths from EquipmentAuraRules, while proc artifacts
 * use the stored wording.
 */
#include "Core/Equipment/ArtifactEquipmentRules.h"
#include "Core/Equipment/ArtifactSkillTexts.h"
#include "Core/Equipment/EquipmentAuraRules.h"
#include "Core/Equipment/EquipmentEconomy.h"
#include "Engine/Base/Format.h"
#include "Engine/Base/Math.h"

#include <fmt/core.h>

#include <algorithm>

namespace Keepstone::ArtifactEquipmentRules
{
namespace
{

// Indexed by stage, so stage 0 has a name too.
constexpr std::array<std::string_view, MaxLevel> StageNames{"0级", "一阶", "二阶", "三阶"};

// One decimal is enough for the aura strengths: 0.125 becomes 12.5.
std::string AsPercent(float fraction)
{
    return Format::Trimmed(fraction * 100.0f, 1);
}

std::string AuraPercent(std::string_view id, int stage)
{
    return AsPercent(EquipmentAuraRules::GetStrength(id, stage));
}

// Needs a stage of at least 1, because it compares with the stage before;
// GetStageUnlockDescription clamps to ensure it. For the war horn at stage 2 it tells of a rise
// from 12.5% to 15%.
std::string GetAuraUnlockDescription(std::string_view id, int stage)
{
    const bool horn = id == EquipmentAuraRules::WarHornId;
    return fmt::format("强化【{}】：\n{}加成由{}%提升至{}%。", horn ? "攻速光环" : "技能光环",
                       horn ? "攻速" : "技能伤害", AuraPercent(id, stage - 1), AuraPercent(id, stage));
}

/// One paragraph of the catalogue text: the stage's price in experience, its stat gain and what it unlocks.
std::string GetStageParagraph(const EquipmentDefinitionPtr& definition, int stage)
{
    // Only the gain over the stage before: stage 3 adds 2.0 - 1.5 = 0.5 of the base stats. The
    // fixed main hit bonus is left out of the line because it does not grow with the stage.
    const float step = Multipliers[stage] - Multipliers[stage - 1];
    const std::string gain = EquipmentEconomy::GetStatDescription(definition, step, false);
    return fmt::format("\n\n{}｜累计{}经验\n属性增加：{}\n{}", StageNames[stage], Thresholds[stage],
                       gain.empty() ? "无" : gain, GetStageUnlockDescription(definition->equipmentId, stage));
}

} // namespace

std::string GetProgressLabel(const EquippedItemPtr& item)
{
    if (!IsArtifact(item))
        return {};
    const int stage = GetStage(item);
    // The top stage has no next threshold to show, so both numbers are the maximum.
    if (stage == MaxStage)
        return fmt::format("三阶 · 已满阶（{}/{}）", MaxExperience, MaxExperience);
    // An artifact with 100 experience is at stage 1 and shows 100/250. Negative experience is
    // shown as 0.
    return fmt::format("{} · 经验 {}/{}", StageNames[stage], std::max(item->artifactExperience, 0),
                       GetNextExperience(item));
}

std::string GetDescription(const EquippedItemPtr& item)
{
    if (!item || !item->definition)
        return {};
    if (!IsArtifact(item))
        return item->definition->effectDescription;

    std::string text = "当前：" + GetProgressLabel(item) + "\n" + GetCatalogDescription(item->definition);
    // At stage 0 the multiplier is 1, so this line would only repeat the stats that open the
    // catalogue text.
    if (GetStage(item) > 0)
        text += "\n当前属性：" + GetStatDescription(item);
    return text;
}

std::string GetStatDescription(const EquippedItemPtr& item)
{
    return item ? EquipmentEconomy::GetStatDescription(item->definition, GetStatMultiplier(item)) : std::string();
}

std::string GetCatalogDescription(const EquipmentDefinitionPtr& definition)
{
    return GetGrowthDescription(definition);
}

std::string GetGrowthDescription(const EquipmentDefinitionPtr& definition)
{
    if (!IsArtifact(definition))
        return {};
    const std::string_view id = definition->equipmentId;

    std::string text = EquipmentEconomy::GetStatDescription(definition);
    // Shown at stage 0, to match the unscaled stats above it; the stage paragraphs then tell how
    // the strength rises.
    if (EquipmentAuraRules::IsAura(id))
        text += "\n" + GetAuraDescription(id, 0);
    if (definition->fixedMainHitBonus != 0.0f)
        text += "\n附伤固定，不暴击、不扩散。";
    for (int stage = 1; stage <= MaxStage; ++stage)
        text += GetStageParagraph(definition, stage);
    if (const auto* texts = ArtifactSkillTexts::Find(id); texts && !texts->additionalRules.empty())
        text.append("\n\n").append(texts->additionalRules);
    return text + "\n\n穿戴者击杀获得经验。";
}

std::string GetAuraDescription(std::string_view id, int stage)
{
    if (!EquipmentAuraRules::IsAura(id))
        return {};
    return fmt::format("{}作用于自身及半径{}内最近{}名队友，穿戴上阵即生效。"
                       "\n每英雄限1件光环神器；同类增益取最高，不同类可同时生效。",
                       GetStageDescription(id, stage), Format::Trimmed(EquipmentAuraRules::Radius, 1),
                       EquipmentAuraRules::MaxOtherTargets);
}

// The clamp keeps stage - 1 a valid index into the three unlock texts, so stage 0 reads as stage
// 1.
std::string GetStageUnlockDescription(std::string_view id, int stage)
{
    stage = Clamp(stage, 1, MaxStage);
    if (EquipmentAuraRules::IsAura(id))
        return GetAuraUnlockDescription(id, stage);

    const auto* texts = ArtifactSkillTexts::Find(id);
    if (!texts)
        return {};
    // The first unlock is put together from title, chance and effect. The chance comes from
    // GetProcChance, so the text follows the table that the rule uses.
    if (stage == 1)
        return fmt::format("{}普攻命中时，{}%概率{}", texts->title, AsPercent(GetProcChance(id)), texts->unlocks[0]);
    return std::string(texts->unlocks[stage - 1]);
}

std::string GetStageDescription(std::string_view id, int stage)
{
    // Unlike the unlock text, stage 0 is kept here: an aura already works then, while other
    // artifacts only show the 40 experience that unlock their skill.
    stage = Clamp(stage, 0, MaxStage);
    if (EquipmentAuraRules::IsAura(id))
    {
        const char* const label = id == EquipmentAuraRules::WarHornId ? "攻速光环 +" : "技能伤害光环 +";
        return label + AuraPercent(id, stage) + "%。";
    }
    if (stage == 0)
        return fmt::format("{}经验解锁技能。", Thresholds[1]);

    // The summaries begin at stage 1, hence the index one lower.
    const auto* texts = ArtifactSkillTexts::Find(id);
    return texts ? std::string(texts->summaries[stage - 1]) : std::string();
}

} // namespace Keepstone::ArtifactEquipmentRules
