/*
 * Checks the enemies that help others: the shaman heals, the drummer speeds up and the warlord
 * summons. Each test sets out a small group, lets the battle run past a cast and reads the effect
 * from the allies or from the caster's own counters.
 */
#include "Game/Combat/CombatTest.h"

namespace Keepstone
{
namespace
{

using EnemySupportTest = CombatTest;

TEST_F(EnemySupportTest, AShamanHealsTheMostWoundedAndWaitsWhileNobodyIs)
{
    const EnemyUnit& shaman = SpawnDummy({}, Sturdy, EnemyType::Shaman);
    std::vector<EnemyUnit*> allies;
    // Four allies are within the shaman's reach; the one at 4.5 is outside it and stays unhealed
    // although it is wounded the most.
    for (const float x : {1.0f, 1.0f, 1.0f, 1.0f, 4.5f})
        allies.push_back(&SpawnDummy({x, 0.0f}));
    StepSeconds(10.0f);
    EXPECT_EQ(shaman.SupportCastCount(), 0);

    // A cast picks the three most wounded in reach and gives each 0.08 of its health: 0.3 and 0.5
    // rise in full, 0.97 stops at 1, and 0.99 is the one left out. It comes within 0.3 s because
    // waiting without a wounded ally did not use up the cast.
    const std::array before{0.97f, 0.3f, 0.99f, 0.5f, 0.1f};
    const std::array after{1.0f, 0.38f, 0.99f, 0.58f, 0.1f};
    for (std::size_t i = 0; i < allies.size(); ++i)
        allies[i]->currentHp *= before[i];
    StepSeconds(0.3f);
    for (std::size_t i = 0; i < allies.size(); ++i)
        EXPECT_NEAR(allies[i]->HealthRatio(), after[i], 1e-5f) << i;
    EXPECT_EQ(shaman.SupportCastCount(), 1);
}

TEST_F(EnemySupportTest, DrummersHasteTheirNearestAlliesWithoutStackingAndNotWhileFrozen)
{
    for (const float bonus : {0.3f, 0.2f})
    {
        EnemyUnit& drummer = SpawnDummy({bonus > 0.25f ? 1.0f : -1.0f, 0.0f}, Sturdy, EnemyType::Drummer);
        drummer.def->supportSpeedBonus = bonus;
        drummer.def->supportTargetLimit = 1;
        // The stronger drummer is frozen for 9 s; the weaker one is free from the start.
        drummer.ApplyFreeze(bonus > 0.25f ? 9.0f : 0.0f);
    }
    const EnemyUnit& far = SpawnDummy({0.0f, 1.0f});
    // 1 away from both drummers, while the other ally is about 1.4 away, so with a limit of one
    // target this one gets both bonuses.
    const EnemyUnit& near = SpawnDummy({});

    // At 7.9 s nobody has drummed. At 8.1 s the free drummer gives 1.2, at 9.1 s the thawed one
    // raises it to 1.3 and not 1.5, and by 12.1 s both bonuses have run out.
    for (const auto& [wait, speed] : {std::pair{7.9f, 1.0f}, {0.2f, 1.2f}, {1.0f, 1.3f}, {3.0f, 1.0f}})
    {
        StepSeconds(wait);
        EXPECT_FLOAT_EQ(near.SupportSpeedMultiplier(), speed);
        EXPECT_EQ(far.SupportSpeedMultiplier(), 1.0f);
    }
}

TEST_F(EnemySupportTest, AWarlordSummonsAheadOfItselfUpToItsLimit)
{
    const auto definition = PrototypeDatabase::CreateEnemy(EnemyType::Warlord);
    definition->supportCooldown = 1.0f;
    const EnemyUnit& warlord = SpawnWalker(*definition, 100.0f);
    StepSeconds(1.05f);
    // The warlord and the two summons of its first cast.
    ASSERT_EQ(Battle().Enemies().size(), 3u);
    const EnemyUnit& second = *Battle().Enemies().back();
    EXPECT_TRUE(second.isSupportSummon);
    EXPECT_NEAR(second.Position().x - warlord.Position().x, 0.7f, 0.1f);
    EXPECT_EQ(second.Route().Target(), warlord.Route().Target());

    StepSeconds(5.0f);
    // With a cooldown of 1 s there was time for more casts; the limit of four summons stops it
    // after two.
    EXPECT_EQ(warlord.SupportCastCount(), 2);
    EXPECT_EQ(warlord.SupportSummonsSpawned(), 4);
}

} // namespace
} // namespace Keepstone
