/*
 * Checks how a hero's stats follow from definition, level, items and buffs, first as a plain
 * calculation and then on deployed units. The calculation tests need no battle, since StatsOf
 * hands a new definition straight to the rules. The unit tests cover what equipping adds: slot and
 * aura limits, rejection texts and the recalculation after each change.
 */
#include "Core/Balance/HeroGrowthBalance.h"
#include "Core/Equipment/ArtifactEquipmentRules.h"
#include "Game/Combat/CombatTest.h"
#include "Game/Heroes/HeroStatRules.h"

namespace Keepstone
{
namespace
{

HeroStats StatsOf(HeroType type, int level, const ItemList& items = {}, HeroBuffs buffs = {})
{
    return HeroStatRules::Calculate(*PrototypeDatabase::CreateHero(type), level, items, buffs,
                                    HeroGrowthBalance::Default);
}

// Copies the definition, so a test can go on editing its own without changing items already made.
// The item gets no instance id.
EquippedItemPtr ItemOf(const EquipmentDefinition& definition)
{
    auto item = std::make_shared<EquippedItem>();
    item->definition = std::make_shared<EquipmentDefinition>(definition);
    return item;
}

TEST(HeroStatRules, LevelsScaleAttackSpeedAndRangeWithinTheDefinitionsLevels)
{
    // Growth multiplies the base range before the item's bonus is added: 5 * 1.27 + 1 = 7.35,
    // where scaling the sum would give 7.62. Attack speed grows by the same factor, so the
    // interval is divided by it.
    const HeroStats top = StatsOf(HeroType::PhantomArcher, 10, {ItemOf({.damageBonus = 1.0f, .rangeBonus = 1.0f})});
    EXPECT_NEAR(top.damage, 576.0f + 6.0f, 0.01f);
    EXPECT_NEAR(top.attackInterval, 1.0f / 1.27f, 1e-4f);
    EXPECT_FLOAT_EQ(top.range, 5.0f * 1.27f + 1.0f);
    // Levels outside 1 to 10 are clamped to the nearer end.
    EXPECT_EQ(StatsOf(HeroType::Vera, 0), StatsOf(HeroType::Vera, 1));
    EXPECT_EQ(StatsOf(HeroType::Vera, 99), StatsOf(HeroType::Vera, 10));
}

TEST(HeroStatRules, PassivesGrowWithTheTier)
{
    struct Case
    {
        int level, tier, arrows, shockwaveInterval;
        float splashRadius, burnFactor;
    };
    // Each tier adds one arrow, 0.15 splash radius and 0.12 to the burn factor. Levels 2 and 3 sit
    // on either side of a tier change.
    for (const Case& c : {Case{2, 1, 2, 4, 1.8f, 1.0f},
                          {3, 2, 3, 4, 1.95f, 1.12f},
                          {6, 3, 4, 3, 2.1f, 1.24f},
                          {8, 4, 5, 3, 2.25f, 1.36f},
                          {9, 5, 6, 2, 2.4f, 1.48f}})
    {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(HeroUnit::GetSkillTierAtLevel(c.level), c.tier);
        EXPECT_EQ(StatsOf(HeroType::PhantomArcher, c.level).splitCount, c.arrows);
        EXPECT_EQ(StatsOf(HeroType::SwordSaint, c.level).shockwaveInterval, c.shockwaveInterval);
        EXPECT_FLOAT_EQ(StatsOf(HeroType::SwordSoul, c.level).aoeRadius, c.splashRadius);
        // Damage grows with the level too, so the ratio is what isolates the tier: 0.3 * 1.12 =
        // 0.336 at tier 2.
        const HeroStats mage = StatsOf(HeroType::FireMage, c.level);
        EXPECT_NEAR(mage.burnDamagePerSecond / mage.damage, 0.3f * c.burnFactor, 1e-5f);
    }
}

TEST(HeroStatRules, OrdinaryItemsBringTheirEffectsAndArtifactsOnlyTheirScaledStats)
{
    EquipmentDefinition definition{.damageBonus = 5.0f,
                                   .fixedMainHitBonus = 3.0f,
                                   .burnOnHit = true,
                                   .burnDamagePerSecond = 4.0f,
                                   .burnDuration = 2.0f,
                                   .extraAttackChance = 0.1f,
                                   .critChanceBonus = 0.1f,
                                   .bossDamageBonus = -1.0f,
                                   .splitBonus = 2,
                                   .shockwaveInterval = 7};
    // The empty entry has to be skipped, and the negative boss bonus ends up as 0.
    const HeroStats plain = StatsOf(HeroType::Vera, 1, {ItemOf(definition), nullptr, ItemOf({.shockwaveInterval = 9})});
    EXPECT_EQ(plain.burnDamagePerSecond, 4.0f);
    EXPECT_EQ(plain.splitCount, 3);
    EXPECT_EQ(plain.shockwaveInterval, 9);
    EXPECT_EQ(plain.bossDamageBonus, 0.0f);

    definition.equipmentId = EquipmentIds::FlameSword;
    definition.category = EquipmentCategory::Synthesized;
    const EquippedItemPtr artifact = ItemOf(definition);
    artifact->artifactExperience = ArtifactEquipmentRules::MaxExperience;
    // Full experience doubles damage from 5 to 10 and critical chance from 0.1 to 0.2, while the
    // fixed hit bonus stays 3. Comparing the whole struct also catches a burn, split or shockwave
    // that slips through.
    HeroStats expected = StatsOf(HeroType::Vera, 1);
    expected.damage += 10.0f;
    expected.critChance = 0.2f;
    expected.fixedMainHitBonus = 3.0f;
    EXPECT_EQ(StatsOf(HeroType::Vera, 1, {artifact}), expected);
}

using HeroUnitTest = CombatTest;

TEST_F(HeroUnitTest, WearsSixItemsOfWhichOneAura)
{
    HeroUnit& hero = DeployHero(HeroType::Vera, {});
    // Keeps the old stats for comparison, which works because equipping installs a new object and
    // leaves this one unchanged.
    const HeroStatsPtr bare = hero.stats;
    const EquippedItemPtr sword = hero.Equip(Equipment(EquipmentIds::IronSword));
    ASSERT_TRUE(sword);
    EXPECT_FALSE(sword->instanceId.IsEmpty());
    EXPECT_GT(hero.stats->damage, bare->damage);

    EXPECT_TRUE(hero.Equip(Equipment(EquipmentIds::ArcaneLens)));
    EXPECT_EQ(hero.GetEquipRejectionReason(Equipment(EquipmentIds::AfflictionPrism)), "每位英雄限装备1件光环神器。");
    // Sword, lens and four quivers fill the six slots; the assertion stops the loop if the limit
    // ever fails.
    while (hero.Equip(Equipment(EquipmentIds::Quiver)))
        ASSERT_LE(hero.equipment.size(), 6u);
    EXPECT_EQ(hero.GetEquipRejectionReason(sword->definition), "装备槽已满。");
    EXPECT_EQ(hero.GetEquipRejectionReason(nullptr), "装备不存在。");

    const float armed = hero.stats->damage;
    EXPECT_FALSE(DeployHero(HeroType::IceMage, {}).RemoveEquippedItem(sword));
    EXPECT_TRUE(hero.RemoveEquippedItem(sword));
    EXPECT_LT(hero.stats->damage, armed);
    EXPECT_TRUE(hero.CanEquip(sword->definition));
}

TEST_F(HeroUnitTest, WithoutADefinitionItLevelsButNeverComputesStatsOrFights)
{
    auto& hero = SceneObject::Create("Hero").Add<HeroUnit>();
    SpawnDummy({1.0f, 0.0f});
    for (int i = 0; i < 20; ++i)
        hero.Upgrade();
    // The result tells whether the bonuses changed, so repeating the same values gives false.
    EXPECT_TRUE(hero.SetEquipmentAuraBonuses(0.1f, 0.0f));
    EXPECT_FALSE(hero.SetEquipmentAuraBonuses(0.1f, 0.0f));
    StepSeconds(1.0f);

    EXPECT_EQ(hero.level, 10);
    EXPECT_FALSE(hero.stats);
    EXPECT_TRUE(hits.empty());
}

} // namespace
} // namespace Keepstone
