/*
 * Checks what the player sees when an enemy is hit: the damage number from the pool, and the flash
 * and mark on the enemy. The tests show them directly or by real damage, then step time to see
 * when they fade, hold or end. A pause freezes both, and both keep a limit, on idle numbers in the
 * pool and on hit effects playing at once.
 */
#include "EffectsBattleTest.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/SpriteRenderer.h"
#include "VFX/Feedback/DamageNumberPool.h"
#include "VFX/Feedback/EnemyHitFeedback.h"

namespace Keepstone
{
namespace
{

class HitFeedbackTest : public EffectsBattleTest
{
public:
    static DamageNumberPool& Numbers() { return *World::Get().FindFirst<DamageNumberPool>(); }

    // Looks in the first hit effect in the world and follows the pointers unchecked, so an effect
    // must be playing.
    static SpriteRenderer& HitPart(std::string_view name)
    {
        return *World::Get().FindFirst<EnemyHitFeedback>()->Object().FindInTree(name)->Get<SpriteRenderer>();
    }
};

TEST_F(HitFeedbackTest, NumbersAreRoundedToEvenAndSpreadApart)
{
    // Halves go to the even number: 2.5 shows 2 and 3.5 shows 4. Damage of 0.4 is raised to 1, and
    // 1e10 is past the range of a 32-bit int.
    const struct
    {
        float damage;
        const char* text;
        Vec2 offset;
    } cases[] = {
        {0.4f, "-1", {0, 14}},
        {2.5f, "-2", {-9, 17}},
        {3.5f, "-4", {9, 20}},
        {1234.6f, "-1235", {-16, 14}},
        {1e10f, "-10000000000", {16, 17}},
    };
    for (const auto& test : cases)
    {
        // Ignored values must not take a turn in the row of offsets either, or the next number
        // would appear in the wrong place.
        for (const float ignored : {0.0f, -1.0f, NAN, INFINITY})
            DamageNumberPool::Show({}, ignored, false);
        DamageNumberPool::Show({}, test.damage, false);
        EXPECT_EQ(Numbers().Showing().back()->Text(), test.text);
        EXPECT_EQ(Numbers().Showing().back()->Offset(), test.offset);
    }
}

TEST_F(HitFeedbackTest, NumbersHoldInAPauseAndOnlySoManyAreKeptAfterwards)
{
    GameManager& run = Start();
    EXPECT_EQ(Numbers().IdleCount(), DamageNumberPool::InitialCapacity);
    for (int count = 0; count < 200; ++count)
        DamageNumberPool::Show({}, 1.0f, false);
    StepSeconds(0.6f);
    run.ToggleBattlePause();
    StepSeconds(2.0f);
    // Still half faded after two seconds of pause, as only the 0.6 seconds before it count.
    ASSERT_EQ(Numbers().Showing().size(), 200u);
    EXPECT_NEAR(Numbers().Showing()[0]->Opacity(), 0.5f, 0.1f);

    run.ToggleBattlePause();
    StepSeconds(0.2f);
    EXPECT_TRUE(Numbers().Showing().empty());
    // All 200 are over after 0.8 seconds of play, but the pool keeps only this many for reuse.
    EXPECT_EQ(Numbers().IdleCount(), DamageNumberPool::MaxRetainedCount);
}

TEST_F(HitFeedbackTest, AllNumbersOnScreenShareOneBatch)
{
    Start();
    const size_t batches = StepAndDraw().Batches().size();
    // Far outside the view, so it must not cost a batch.
    DamageNumberPool::Show({500.0f, 0.0f, 0.0f}, 5.0f, true);
    EXPECT_EQ(StepAndDraw().Batches().size(), batches);

    // Mixes both values of the flag, which must not split the numbers into separate batches.
    for (int count = 0; count < 1000; ++count)
        DamageNumberPool::Show({}, 5.0f, count % 2 == 0);
    EXPECT_EQ(StepAndDraw().Batches().size(), batches + 1);
}

TEST_F(HitFeedbackTest, TheFlashCopiesTheEnemyAndEndsBeforeTheMark)
{
    GameManager& run = Start();
    EnemyUnit& enemy = SpawnDummy({1.0f, 2.0f});
    // Set to differ from the default, so that the flash must copy it.
    enemy.Renderer()->flipX = true;
    EnemyHitFeedback::Play(enemy, true, false);
    EXPECT_EQ(HitPart("Flash").sprite, enemy.Renderer()->sprite);
    EXPECT_TRUE(HitPart("Flash").flipX);
    EXPECT_LT(Distance(HitPart("Flash").WorldBounds().Min(), enemy.Renderer()->WorldBounds().Min()), 1e-5f);
    EXPECT_EQ(HitPart("Flash").color.a, 0.85f);
    EXPECT_TRUE(HitPart("Flash").material->shader && HitPart("Impact").sprite);

    Step(1, 0.1f);
    run.ToggleBattlePause();
    StepSeconds(1.0f);
    EXPECT_FALSE(HitPart("Flash").IsEnabled());
    // The flash is over after 0.1 seconds, while the mark is partly faded and keeps that value
    // through the pause. Another 0.15 seconds ends it.
    EXPECT_FLOAT_EQ(HitPart("Impact").color.a, 0.25f);

    run.ToggleBattlePause();
    StepSeconds(0.15f);
    EXPECT_EQ(EnemyHitFeedback::ActiveCount(), 0);
}

TEST_F(HitFeedbackTest, AtTheLimitOnlyAKillingBlowIsShown)
{
    Start();
    EnemyUnit& crowd = SpawnDummy({});
    EnemyUnit& late = SpawnDummy({5.0f, 0.0f});
    for (int count = 0; count < EnemyHitFeedback::MaxActive; ++count)
        EnemyHitFeedback::Play(crowd, false, false);
    // A plain hit at the limit is dropped: the effect found is still at the crowd's place.
    late.TakeDamage(1.0f);
    EXPECT_LT(HitPart("Impact").Object().Position().x, 1.0f);

    // The killing blow takes the place of an effect already playing, so the count stays at the
    // limit.
    Kill(late);
    EXPECT_GT(HitPart("Impact").Object().Position().x, 4.0f);
    EXPECT_EQ(EnemyHitFeedback::ActiveCount(), EnemyHitFeedback::MaxActive);

    // Effects end with the enemy they belong to when it is switched off; only the killing blow's
    // is left.
    crowd.Object().SetActive(false);
    Step();
    EXPECT_EQ(EnemyHitFeedback::ActiveCount(), 1);
}

TEST_F(HitFeedbackTest, ATemplateWithoutItsPartsIsReportedOnce)
{
    // Both parts are there by name but have no renderers, which counts as a missing template. Two
    // hits give one message.
    files.Put("VFX/CombatFeedback/VFX_EnemyHit.json", R"({"children": [{"name": "Flash"}, {"name": "Impact"}]})");
    Start();
    SpawnDummy({}).TakeDamage(1.0f);
    SpawnDummy({}).TakeDamage(1.0f);
    EXPECT_EQ(EnemyHitFeedback::ActiveCount(), 0);
    EXPECT_EQ(log.Count("[EnemyHit] Missing authored feedback prefab: VFX/CombatFeedback/VFX_EnemyHit"), 1u);
}

} // namespace
} // namespace Keepstone
