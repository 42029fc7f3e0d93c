/*
 * Checks how a pool of burns adds up: the total is capped at five times the strongest application,
 * the shares shrink in proportion, and bad input leaves no trace. Times are passed in by hand, so
 * no battle is needed.
 */
#include "Game/Enemies/DamageOverTimePool.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Keepstone
{
namespace
{

CombatDamageSource BurnOf(std::int64_t castId)
{
    return {nullptr, 1, castId, {}, CombatDamageKind::Burn, 0, 0.0f, 0, 10.0f};
}

TEST(DamageOverTimePool, StacksUpToFiveTimesTheStrongestAndKeepsTheShares)
{
    DamageOverTimePool pool;
    for (const std::int64_t cast : {5, 4, 3, 3, 3})
        pool.Add(10.0f, 3.0f, BurnOf(cast), 0.0);
    // Six burns of 10 make 60, over the cap of 5 * 10 = 50, so shares shrink by 50/60. The three
    // of cast 3 merge into 30 * 5/6 = 25, and entries are sorted by cast id. This burn would end
    // at 2.0, which must not shorten the expiry of 3.0.
    pool.Add(10.0f, 1.0f, BurnOf(1), 1.0);

    EXPECT_EQ(pool.TotalDps(), 50.0f);
    EXPECT_EQ(pool.ExpiresAt(), 3.0);
    ASSERT_EQ(pool.Contributions().size(), 4u);
    EXPECT_EQ(pool.Contributions()[0].Source.CastId, 1);
    EXPECT_FLOAT_EQ(pool.Contributions()[0].Dps, 50.0f / 6.0f);
    EXPECT_FLOAT_EQ(pool.Contributions()[1].Dps, 25.0f);

    // After the expiry the old strength no longer raises the cap.
    for (int cast = 0; cast < 9; ++cast)
        pool.Add(1.0f, 1.0f, BurnOf(cast), 3.0);
    EXPECT_EQ(pool.TotalDps(), 5.0f);
}

TEST(DamageOverTimePool, IgnoresUnusableApplications)
{
    DamageOverTimePool pool;
    for (const auto& [dps, duration] : {std::pair{0.0f, 1.0f}, {1.0f, -1.0f}, {NAN, 1.0f}, {1.0f, INFINITY}})
        pool.Add(dps, duration, BurnOf(1), 0.0);
    EXPECT_FALSE(pool.HasBurn(0.0));
    EXPECT_EQ(pool.TotalDps(), 0.0f);
}

TEST(DamageOverTimePool, AFireThatNeverGoesOutKeepsFewEntriesAndAllItsDamage)
{
    DamageOverTimePool pool;
    for (int cast = 1; cast <= 5000; ++cast)
        pool.Add(10.0f, 3.0f, BurnOf(cast), cast * 0.1);

    double sum = 0.0;
    for (const auto& contribution : pool.Contributions())
        sum += contribution.Dps;
    // Once 50 is reached, a new 10 leaves older shares 5/6 of their size. After 80 casts a share
    // is below 1e-5, so it can go without showing in the sum.
    EXPECT_LT(pool.Contributions().size(), 80u);
    EXPECT_NEAR(sum, 50.0, 5e-5);
    EXPECT_EQ(pool.TotalDps(), 50.0f);
}

} // namespace
} // namespace Keepstone
