/*
 * Checks how artifacts grow with experience and how aura items exclude each other. Experience
 * decides an item's level, its level decides the multiplier on its stats, and the texts are
 * expected to agree with both. Levels count from 1 and stages from 0, so level 4 is stage 3, the
 * last. Items come from the catalog with a chosen experience, which may lie outside the valid
 * range on purpose.
 */
#include "Core/Catalog.h"
#include "Core/Equipment/ArtifactEquipmentRules.h"
#include "Core/Equipment/EquipmentAuraRules.h"

#include <limits>

namespace Keepstone
{
namespace
{

using namespace EquipmentIds;
using namespace ArtifactEquipmentRules;
using testing::EndsWith;
using testing::HasSubstr;
using ArtifactRules = CatalogTest;

TEST_F(ArtifactRules, ExperienceDecidesLevelMultiplierAndLabel)
{
    // The steps lie at 40, 250 and 800, and reaching one exactly is enough: 39 is still level 1
    // and 40 is level 2. Labels show negative experience as 0 and anything above 800 as 800.
    const struct
    {
        int experience;
        int level;
        float multiplier;
        const char* label;
    } cases[] = {
        {-5, 1, 1.0f, "0级 · 经验 0/40"},      {39, 1, 1.0f, "0级 · 经验 39/40"},
        {40, 2, 1.25f, "一阶 · 经验 40/250"},  {250, 3, 1.5f, "二阶 · 经验 250/800"},
        {799, 3, 1.5f, "二阶 · 经验 799/800"}, {900, 4, 2.0f, "三阶 · 已满阶（800/800）"},
    };
    for (const auto& [experience, level, multiplier, label] : cases)
    {
        SCOPED_TRACE(experience);
        const EquippedItemPtr item = Item(FlameSword, experience);
        EXPECT_EQ(GetLevel(item), level);
        EXPECT_EQ(GetStatMultiplier(item), multiplier);
        EXPECT_EQ(GetProgressLabel(item), label);
        // This item is not one that grows, so its level stays 1 whatever its experience.
        EXPECT_EQ(GetLevel(Item(FrostEmblem, experience)), 1);
    }
}

TEST_F(ArtifactRules, AddingExperienceIsCappedAndReportsNewLevels)
{
    const EquippedItemPtr item = Item(FrostBow, -20);
    EXPECT_FALSE(AddExperience(item, 10));
    // The negative start counts as 0 before the 10 is added; a plain sum would leave -10.
    EXPECT_EQ(item->artifactExperience, 10);
    EXPECT_FALSE(AddExperience(item, -5));
    // A plain sum of 10 and the largest int would overflow. The result must stop at 800, and
    // passing three steps at once still reports a new level.
    EXPECT_TRUE(AddExperience(item, std::numeric_limits<int>::max()));
    EXPECT_FALSE(AddExperience(item, 1));
    EXPECT_EQ(item->artifactExperience, 800);
    EXPECT_EQ(item->level, 4);

    const EquippedItemPtr plain = Item(IronSword);
    // An item that is no artifact takes no experience at all.
    EXPECT_FALSE(AddExperience(plain, 100));
    EXPECT_EQ(plain->artifactExperience, 0);
}

TEST_F(ArtifactRules, TheCatalogTextListsWhatEachStageAdds)
{
    // Each stage lists only what it adds. The multipliers 1, 1.25, 1.5 and 2 turn the base attack
    // of 15 into additions of 3.75, 3.75 and 7.5, which makes 30 in the end. The flat 8 damage
    // does not grow, so no stage mentions it.
    EXPECT_EQ(Kind(ElectricBlade)->effectDescription,
              "攻击+15 · 攻速+45% · 暴击率+10% · 暴伤+10% · 首领/精英伤害+10% · 普攻单体附伤+8\n"
              "附伤固定，不暴击、不扩散。\n\n"
              "一阶｜累计40经验\n"
              "属性增加：攻击+3.75 · 攻速+11.25% · 暴击率+2.5% · 暴伤+2.5% · 首领/精英伤害+2.5%\n"
              "解锁【电击】：\n普攻命中时，25%概率电击目标，\n造成60%攻击伤害。\n\n"
              "二阶｜累计250经验\n"
              "属性增加：攻击+3.75 · 攻速+11.25% · 暴击率+2.5% · 暴伤+2.5% · 首领/精英伤害+2.5%\n"
              "强化【连锁闪电】：\n闪电最多命中4个敌人，\n每个造成60%攻击伤害。\n\n"
              "三阶｜累计800经验\n"
              "属性增加：攻击+7.5 · 攻速+22.5% · 暴击率+5% · 暴伤+5% · 首领/精英伤害+5%\n"
              "强化【雷爆】：\n闪电最多命中6个敌人，\n末端追加30%攻击范围伤害。\n\n"
              "穿戴者击杀获得经验。");
    EXPECT_THAT(Kind(ArcaneLens)->effectDescription, HasSubstr("\n攻速光环 +10%。作用于自身及半径6内最近2名队友"));
    // The aura grows by the same multiplier: 10% times 1.25 is 12.5%.
    EXPECT_THAT(Kind(ArcaneLens)->effectDescription, HasSubstr("强化【攻速光环】：\n攻速加成由10%提升至12.5%。"));
    EXPECT_THAT(Kind(HunterKingSigil)->effectDescription,
                EndsWith("各阶刺击均受暴击属性加成。\n\n穿戴者击杀获得经验。"));
}

TEST_F(ArtifactRules, ADescriptionShowsPresentStatsOnceTheyHaveGrown)
{
    EXPECT_THAT(GetDescription(Item(FlameSword)), EndsWith("穿戴者击杀获得经验。"));
    // The line with present stats is added only after growth, so the fresh sword above ends with
    // the catalog text. The flat damage still reads 8 at the last stage.
    EXPECT_THAT(GetDescription(Item(HurricaneArrow, 800)),
                EndsWith("\n当前属性：攻击+16 · 攻速+110% · 射程+4 · 首领/精英伤害+20% · 普攻单体附伤+8"));
    EXPECT_EQ(GetDescription(Item(HandAxe)), "攻击+24 · 攻速-8%");
    EXPECT_EQ(GetDescription(Item(LightningGem)), "普攻单体附伤+8\n附伤固定，不暴击、不扩散。");
    EXPECT_EQ(GetDescription(nullptr), "");
}

TEST_F(ArtifactRules, EveryStageHasItsOwnTextsAndOtherStagesAreClamped)
{
    for (const std::string_view id : Artifacts)
    {
        SCOPED_TRACE(id);
        // Stage 1 is compared with the text of stage 0, so that one must differ as well.
        for (int stage = 1; stage <= MaxStage; ++stage)
            EXPECT_THAT(GetStageDescription(id, stage),
                        testing::AllOf(EndsWith("。"), testing::Ne(GetStageDescription(id, stage - 1))));
        // Unlock texts exist for stages 1 to 3, and a stage outside is moved to the nearest of
        // them.
        EXPECT_EQ(GetStageUnlockDescription(id, 0), GetStageUnlockDescription(id, 1));
        EXPECT_EQ(GetStageUnlockDescription(id, 7), GetStageUnlockDescription(id, 3));
    }
    EXPECT_EQ(GetStageDescription(AfflictionPrism, 9), "技能伤害光环 +24%。");
    // The text of stage 0 is the same hint for an item that never grows; later stages of such an
    // item have no text.
    EXPECT_EQ(GetStageDescription(IronSword, 0), "40经验解锁技能。");
    EXPECT_EQ(GetStageDescription(IronSword, 1), "");
}

TEST_F(ArtifactRules, AHeroWearsOneAuraOfEitherKind)
{
    using namespace EquipmentAuraRules;
    // Two lenses at different stages with an empty slot between them. The gap is skipped and the
    // higher stage alone counts, so the strength is 0.2 and not the sum of both.
    const ItemList worn{Item(ArcaneLens, 40), nullptr, Item(ArcaneLens, 800), Item(FlameSword)};
    EXPECT_EQ(GetStrength(ArcaneLens, GetHighestStage(worn, ArcaneLens)), 0.2f);
    EXPECT_EQ(GetStrength(AfflictionPrism, GetHighestStage(worn, AfflictionPrism)), 0.0f);
    // The sword is worn, but it gives no aura and so has no aura stage.
    EXPECT_EQ(GetHighestStage(worn, FlameSword), NoStage);

    // The prism is refused because a lens is worn: the two kinds of aura exclude each other.
    EXPECT_EQ(GetEquipRejectionReason(worn, Kind(AfflictionPrism)), ExclusiveEquipReason);
    EXPECT_EQ(GetEquipRejectionReason(worn, nullptr), "装备不存在。");
    EXPECT_TRUE(CanEquip(worn, Kind(FlameSword)));
    EXPECT_TRUE(CanEquip({}, Kind(AfflictionPrism)));
}

} // namespace
} // namespace Keepstone
