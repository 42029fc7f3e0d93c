/*
 * Checks what an enemy does with damage and with the effects of equipment: bonuses, breaches,
 * refused hits, feedback, burns and knockback. The fixture deploys one hero and captures a damage
 * source from it; the tests pass that source straight to the enemy and compare the returned
 * amount, the health and the recorded feedback. Time moves only when a test steps the battle, so
 * hits made without a step between them fall at the same moment.
 */
#include "Game/Artifacts/ArtifactAttackSnapshot.h"
#include "Game/Combat/CombatDamageObservation.h"
#include "Game/Combat/CombatTest.h"
#include "Game/Presentation/EnemyEffects.h"
#include "Game/Run/RunSystems.h"

namespace Keepstone
{
namespace
{

using namespace testing;

// Numbers and flashes are kept apart because they need not match: two hits at the same moment show
// two numbers but flash once.
class RecordedFeedback final : public EnemyEffects
{
public:
    std::vector<float> numbers;
    int flashes = 0;

    void ShowDamageNumber(Vec3, float damage, bool) override { numbers.push_back(damage); }
    void PlayHitFeedback(EnemyUnit&, bool, bool) override { ++flashes; }
};

class EnemyDamageTest : public CombatTest
{
protected:
    // Half as much again against elites, warlords and bosses; grunts take no extra.
    EnemyDamageTest() { source.BossBonus = 0.5f; }

    /// On the first side of a square lap, and standing still.
    EnemyUnit& AddOnRoute(float x, EnemyType type = EnemyType::Grunt)
    {
        EnemyUnit& enemy = SpawnWalker({.enemyType = type, .moveSpeed = 0.0f}, 10.0f);
        // One step ends the entry, during which knockback is refused.
        Step();
        // With no speed of its own the enemy stays where it is put, so x is also its distance from
        // the start of the lap and changes only by knockback.
        enemy.Object().SetPosition({x, 0.0f, 0.0f});
        return enemy;
    }

    RecordedFeedback& feedback = Install<RecordedFeedback>();
    // Stands far from the origin, so that its own attacks stay out of the numbers. It has to be
    // declared before source, which captures it.
    HeroUnit& hero = DeployHero(HeroType::Vera, {100.0f, 100.0f});
    CombatDamageSource source = CombatDamageSource::Capture(&hero, CombatDamageKind::Basic);
    InstanceId item = "item";
};

TEST_F(EnemyDamageTest, BonusesMultiplyAndABreachIsSpentOnce)
{
    for (const auto& [type, dealt] : {std::pair{EnemyType::Grunt, 120.0f},
                                      {EnemyType::Elite, 180.0f},
                                      {EnemyType::Warlord, 180.0f},
                                      {EnemyType::Boss, 180.0f}})
    {
        SCOPED_TRACE(ToString(type));
        EnemyUnit& enemy = SpawnDummy({}, Sturdy, type);
        ASSERT_TRUE(enemy.ApplyEquipmentBreach(source, item));
        // A plain hit neither gains from the breach nor spends it; the basic hit that follows
        // still gets the factor.
        EXPECT_EQ(enemy.TakeDamage(10.0f), 10.0f);

        const DamageResult breached = enemy.TakeBasicDamage(100.0f, 20.0f, source, false);
        // A grunt takes (100 + 20) * 1.2 = 144, the others (100 + 20) * 1.5 * 1.2 = 216. The
        // second basic hit is back to 120 or 180, since the breach is spent.
        EXPECT_FLOAT_EQ(breached.dealt, dealt * 1.2f);
        // The base share leaves out the fixed 20 but keeps the factors: 100 * 1.2 = 120 for a
        // grunt and 100 * 1.5 * 1.2 = 180 for the others. It equals the unbreached total only
        // because 20 is a fifth of 100.
        EXPECT_FLOAT_EQ(breached.baseShare, dealt);
        EXPECT_FLOAT_EQ(enemy.TakeBasicDamage(100.0f, 20.0f, source, false).dealt, dealt);
    }
}

TEST_F(EnemyDamageTest, ABreachLapsesAfterTwoSecondsOrGoesToTheNextBurnTick)
{
    EnemyUnit& waiting = SpawnDummy({});
    EnemyUnit& burning = SpawnDummy({});
    // The burn outlasts the breach, so one of its ticks is sure to come first and use the breach
    // up.
    burning.ApplyBurn(1.0f, 9.0f);
    waiting.ApplyEquipmentBreach(source, item);
    burning.ApplyEquipmentBreach(source, item);
    StepSeconds(1.9f);
    EXPECT_TRUE(waiting.HasEquipmentBreach());
    EXPECT_FALSE(burning.HasEquipmentBreach());
    // 1.9 s was still inside the two seconds; 2.1 s is past them.
    StepSeconds(0.2f);
    EXPECT_FALSE(waiting.HasEquipmentBreach());
}

TEST_F(EnemyDamageTest, IllegalHitsChangeNothing)
{
    EnemyUnit& enemy = SpawnDummy({}, Sturdy, EnemyType::Elite);
    CombatDamageSource foreign = source;
    foreign.ContextId = 1;
    enemy.TakeDamage(5.0f, foreign);
    enemy.TakeDamage(NAN, source);
    // Finite by itself, but the elite's bonus makes it 4.5e38, beyond the largest float of about
    // 3.4e38.
    enemy.TakeDamage(3e38f, source);
    enemy.TakeDamage(-5.0f, source);
    // The basic path refuses a source of another kind, and below it a negative fixed bonus.
    enemy.TakeBasicDamage(5.0f, 0.0f, source.WithKind(CombatDamageKind::Split), false);
    enemy.TakeBasicDamage(5.0f, -1.0f, source, false);
    // Comes last: a paused battle refuses damage anyway, so an earlier pause would hide whether
    // the other hits are refused for their own reasons.
    Battle().ToggleBattlePause();
    enemy.TakeDamage(5.0f);
    EXPECT_EQ(enemy.currentHp, enemy.maxHp);
    EXPECT_THAT(feedback.numbers, IsEmpty());
}

TEST_F(EnemyDamageTest, ALethalHitAlwaysFlashesAndShowsItsWholeDamage)
{
    EnemyUnit& enemy = SpawnDummy({});
    enemy.currentHp = 52.0f;
    enemy.TakeDamage(1.0f, source);
    enemy.TakeDamage(1.0f, source);
    EXPECT_EQ(feedback.flashes, 1);

    CombatDamageObservation seen;
    enemy.DamageObserved.Listen([&](const CombatDamageObservation& observation) { seen = observation; });
    // 52 less the two hits of 1 leaves 50. The call returns the 50 health really lost, the number
    // shown is the full 216, and the overkill is 216 - 50 = 166.
    EXPECT_EQ(enemy.TakeDamage(216.0f, source), 50.0f);
    EXPECT_EQ(feedback.flashes, 2);
    EXPECT_THAT(feedback.numbers, ElementsAre(1.0f, 1.0f, 216.0f));
    EXPECT_EQ(seen.Overkill, 166.0f);
    EXPECT_FALSE(Battle().IsEnemyListed(&enemy));
    EXPECT_TRUE(enemy.IsDestroyed());
}

TEST_F(EnemyDamageTest, AGoldTargetScoresDamageOnlyWhileScoringAndNeverLosesHealth)
{
    RunWorld& world = Battle().Systems().world;
    EnemyUnit& target = world.enemies.Create(PrototypeDatabase::CreateEnemy(EnemyType::Grunt), 0, true);
    // Outside the scoring phase the hit counts for nothing and shows no number, which is why a
    // single 100 is expected below.
    EXPECT_EQ(target.TakeDamage(100.0f), 0.0f);

    world.state.runPhase = RunPhase::GoldScoring;
    EXPECT_EQ(target.TakeDamage(100.0f), 100.0f);
    EXPECT_EQ(target.currentHp, target.maxHp);
    EXPECT_EQ(Battle().GoldStageEffectiveDamage(), 100.0f);
    EXPECT_THAT(feedback.numbers, ElementsAre(100.0f));
}

TEST_F(EnemyDamageTest, ABurnDealsExactlyItsTimeInGatheredNumbersAndShrinksTheBar)
{
    EnemyUnit& enemy = SpawnDummy({});
    enemy.currentHp = enemy.maxHp = 42.0f;
    const SceneObject& fill = *enemy.Object().FindChild("HPBarFill");
    const float fullScale = fill.LocalScale().x;
    // 20 a second for 1.05 s is 21, half of the 42 health. The ticks are gathered into a number
    // about every half second: 10, 10 and a rest of about 1. The stun is there to show that it
    // does not hold up a burn.
    enemy.ApplyBurn(20.0f, 1.05f);
    enemy.ApplyStun(9.0f);
    StepSeconds(2.0f);

    EXPECT_NEAR(enemy.currentHp, 21.0f, 1e-3f);
    EXPECT_THAT(feedback.numbers, ElementsAre(FloatNear(10.0f, 0.4f), FloatNear(10.0f, 0.4f), Lt(1.5f)));
    EXPECT_NEAR(fill.LocalScale().x / fullScale, 0.5f, 1e-3f);
    // The fill shrinks about its centre, so it also moves left to keep its left edge in place:
    // half of a 2.22 wide bar is gone, and the centre shifts by a quarter of the width.
    EXPECT_NEAR(fill.LocalPosition().x, -2.22f / 4.0f, 1e-3f);
}

TEST_F(EnemyDamageTest, KnockbackKeepsToItsCooldownItsBudgetAndTheStartOfTheLap)
{
    // Waits first, then pushes; distance and reason are what the push should give, and the reason
    // needs to match only at its beginning.
    struct Push
    {
        float wait, distance;
        std::string_view reason;
    };
    struct Case
    {
        float start;
        EnemyType type;
        std::vector<Push> pushes;
    };
    // A grunt goes back 0.6 and is immune again until between 0.9 and 1.1 s later. From 0.3 only
    // 0.3 is left before the start of the lap, and then nothing. A boss goes back 0.12 a time, and
    // three pushes, 0.36 in all, use up its budget for the lap.
    const Case cases[]{
        {5.0f, EnemyType::Grunt, {{0.0f, 0.6f, "applied"}, {0.9f, 0.0f, "shared_immunity"}, {0.2f, 0.6f, "applied"}}},
        {0.3f, EnemyType::Grunt, {{0.0f, 0.3f, "lap_start_clipped"}, {1.1f, 0.0f, "lap_start"}}},
        {5.0f,
         EnemyType::Boss,
         {{0.0f, 0.12f, "applied"}, {1.1f, 0.12f, "applied"}, {1.1f, 0.12f, ""}, {1.1f, 0.0f, "lap_budget_exhausted"}}},
    };
    for (const Case& c : cases)
    {
        EnemyUnit& enemy = AddOnRoute(c.start, c.type);
        float x = c.start;
        for (const Push& push : c.pushes)
        {
            SCOPED_TRACE(push.reason);
            StepSeconds(push.wait);
            EXPECT_NEAR(enemy.ApplyEquipmentKnockback(source, item), push.distance, 1e-5f);
            // The expected x is carried on from push to push inside this check.
            EXPECT_NEAR(enemy.Position().x, x -= push.distance, 1e-5f);
            EXPECT_THAT(enemy.LastEquipmentEffectReason(), StartsWith(std::string(push.reason)));
        }
    }
}

TEST_F(EnemyDamageTest, KnockbackGoesBackRoundACornerOnTheLastSideOfTheLap)
{
    EnemyUnit& enemy = SpawnWalker({.moveSpeed = 6.0f}, 2.0f);
    EXPECT_EQ(enemy.ApplyEquipmentKnockback(source, item), 0.0f);
    EXPECT_EQ(enemy.LastEquipmentEffectReason(), "entry_lead_in");

    // LoopIndex is the corner being walked to, so 0 means the last side, from (0, 2) home to the
    // origin. The frame limit keeps a stuck walker from hanging the test.
    for (int frame = 0; frame < 100 && (enemy.Route().IsOnEntry() || enemy.Route().LoopIndex() != 0); ++frame)
        Step();
    enemy.Object().SetPosition({0.0f, 1.8f, 0.0f});
    // 0.2 of the push leads back to the corner at (0, 2) and the other 0.4 along the third side,
    // so corner 3 is the target again.
    EXPECT_FLOAT_EQ(enemy.ApplyEquipmentKnockback(source, item), 0.6f);
    EXPECT_LT(Distance(enemy.Position(), {0.4f, 2.0f, 0.0f}), 1e-5f);
    EXPECT_EQ(enemy.Route().LoopIndex(), 3);

    // The way home is 0.4 + 2 = 2.4, which takes 0.4 s at speed 6. Finishing the lap gives the
    // knockback budget back.
    StepSeconds(0.6f);
    EXPECT_EQ(enemy.loopCount, 1);
    EXPECT_EQ(enemy.EquipmentKnockbackUsedDistance(), 0.0f);
}

TEST_F(EnemyDamageTest, OnlyAMatchingProcVouchesForTheEffectOfASoldHero)
{
    EnemyUnit& enemy = AddOnRoute(5.0f);
    source.ItemInstanceId = item;
    ArtifactAttackSnapshot attack{.Hero = hero, .Main = enemy, .MainId = enemy.stableSpawnId, .Serial = source.CastId};
    // The snapshot names the enemy, the cast and the item, and its one successful proc is a
    // breach. So it vouches for a breach on this enemy, but not for a knockback and not for a
    // breach on another enemy.
    attack.Procs.push_back({.Id = EquipmentIds::BreachSpike, .ItemId = item, .Success = true, .Source = source});
    // Sold after the capture: from here on the source alone is refused, and only the snapshot can
    // carry the effect.
    Sell(hero);

    EXPECT_FALSE(enemy.ApplyEquipmentBreach(source, item));
    EXPECT_EQ(enemy.LastEquipmentEffectReason(), "illegal_source_or_context");
    EXPECT_EQ(enemy.ApplyCapturedEquipmentKnockback(attack, source, item), 0.0f);
    EXPECT_EQ(enemy.LastEquipmentEffectReason(), "invalid_captured_effect");
    EXPECT_FALSE(SpawnDummy({}).ApplyCapturedEquipmentBreach(attack, source, item));
    EXPECT_TRUE(enemy.ApplyCapturedEquipmentBreach(attack, source, item));
}

} // namespace
} // namespace Keepstone
