/*
 * Drives the equipment effect presenter through a started run and compares the clips on show with
 * the ones expected. Heroes are given items, then the tests either raise the run's events or call
 * the presenter directly, so no real attack is needed to reach a case. Clips outlive the call that
 * made them, so later checks depend on how far the tests have stepped time. A clip's name starts
 * with VFX_EQ_ and the item id, apart from the one for a consumed breach.
 */
#include "VFX/Equipment/EquipmentVfxPresenter.h"

#include "Core/Data/EquipmentIds.h"
#include "EffectsBattleTest.h"
#include "Game/Run/EquipmentEconomyObservation.h"

namespace Keepstone
{
namespace
{

using namespace EquipmentIds;
using testing::ElementsAre;
using testing::IsEmpty;

class EquipmentVfxPresenterTest : public EffectsBattleTest
{
public:
    // Must stay above presenter: members are initialised in the order they are declared, and
    // presenter is taken from this run.
    GameManager& run = Start();
    // The cast is to a reference, so a run with another kind of presenter throws std::bad_cast
    // here instead of giving a null to test.
    EquipmentVfxPresenter& presenter = dynamic_cast<EquipmentVfxPresenter&>(run.EquipmentVfx());
};

TEST_F(EquipmentVfxPresenterTest, AHitShowsTheItemsThatMadeIt)
{
    using enum CombatDamageKind;
    // A row names only what differs from a plain, non-critical basic hit of 10 on a grunt. In
    // "never three" the fixed part of 8 brings in the lightning gem although nobody wears it; with
    // the boss blade that makes two, so the hand axe is left out. The same 8 on an Active hit
    // brings no gem.
    const struct
    {
        const char* name;
        std::vector<std::string_view> worn;
        std::vector<std::string_view> shown;
        CombatDamageKind kind = Basic;
        EnemyType target = EnemyType::Grunt;
        float fixed = 0.0f;
        bool critical = false;
        float actual = 10.0f;
    } cases[] = {
        {"the heaviest weapon", {IronSword, HandAxe}, {HandAxe}},
        {"a critical item only on a critical hit", {Dagger}, {}},
        {"a critical item before a weapon", {IronSword, Dagger}, {Dagger}, Basic, EnemyType::Grunt, 0.0f, true},
        {"a weapon without a critical item", {IronSword}, {IronSword}, Basic, EnemyType::Grunt, 0.0f, true},
        {"no boss effect on a grunt", {BossBadge}, {}},
        {"a boss effect and a weapon", {BossBlade, HandAxe}, {BossBlade, HandAxe}, Basic, EnemyType::Elite},
        {"never three", {BossBlade, HandAxe}, {LightningGem, BossBlade}, Basic, EnemyType::Elite, 8.0f},
        {"a skill has no weapon or spark", {BossBadge, HandAxe}, {BossBadge}, Active, EnemyType::Elite, 8.0f},
        {"system damage", {BossBadge}, {}, System, EnemyType::Elite},
        {"no damage", {IronSword}, {}, Basic, EnemyType::Grunt, 0.0f, false, 0.0f},
    };
    for (const auto& test : cases)
    {
        HeroUnit& hero = Bystander(test.worn);
        // Turns item ids into clip names: FrostEmblem, for example, is shown as
        // VFX_EQ_frost_emblem.
        std::vector<std::string> expected;
        expected.reserve(test.shown.size());
        for (const std::string_view id : test.shown)
            expected.push_back(fmt::format("VFX_EQ_{}", id));

        presenter.DamageSettled(SpawnDummy({}, 100.0f, test.target), CombatDamageSource::Capture(&hero, test.kind),
                                test.actual, test.fixed, test.critical, false);
        // Order is left open but the number is not: a row with nothing expected fails on a single
        // clip.
        EXPECT_THAT(ShownClipNames(), testing::UnorderedElementsAreArray(expected)) << test.name;
        // Checks both ways: each clip of a critical hit has scale 1.3, and no clip of another hit
        // may have it.
        for (const EquipmentVfxInstance* clip : ShownClips())
            EXPECT_EQ(clip->Object().LocalScale().x == 1.3f, test.critical) << test.name;
        // Lets the clips of this row run out, since all rows share one run and the next row would
        // count them too.
        StepSeconds(0.5f);
    }
}

TEST_F(EquipmentVfxPresenterTest, VolleysAreThrottledForEachHero)
{
    HeroUnit& hero = Bystander({Quiver, EagleBow});
    run.BasicAttackResolved.Raise(hero);
    Step(1, 0.1f);
    // Only 0.1 seconds after the first volley, so this one is dropped and a single clip remains.
    run.BasicAttackResolved.Raise(hero);
    EXPECT_THAT(ShownClipNames(), ElementsAre("VFX_EQ_eagle_bow"));

    // Another hero's volley at the same moment is shown, as the limit is kept for each hero.
    run.BasicAttackResolved.Raise(Bystander({EagleBow}));
    Step(1, 0.021f);
    // Now 0.121 seconds after the hero's first volley, which is long enough: its second clip and
    // the other hero's make three.
    run.BasicAttackResolved.Raise(hero);
    EXPECT_EQ(ShownClips("eagle_bow").size(), 3u);
}

TEST_F(EquipmentVfxPresenterTest, OneFrostMarkerFollowsAnEnemyUntilItsLastEmblemSlowEnds)
{
    const InstanceId emblem = Wear(Bystander(), FrostEmblem)->instanceId;
    const InstanceId bow = Wear(Bystander(), FrostBow)->instanceId;
    EnemyUnit& enemy = SpawnEnemy(EnemyType::Grunt);
    // Slows from a basic hit or from another item are not tracked, even though these last longer
    // than the emblem's.
    enemy.ApplySlow(0.1f, 9.0f, SlowSourceId::OfBasicHit(1));
    enemy.ApplySlow(0.1f, 9.0f, SlowSourceId::OfItem(bow, 1));
    EXPECT_EQ(presenter.TrackedSlowTargets(), 0);

    // Two emblem slows of 5 and 3 seconds share one marker. At 4.8 seconds the longer one still
    // holds it; at 5.1 both are over and it goes, while the 9 second slows still run.
    enemy.ApplySlow(0.1f, 5.0f, SlowSourceId::OfItem(emblem, 1));
    enemy.ApplySlow(0.1f, 3.0f, SlowSourceId::OfItem(emblem, 2));
    StepSeconds(4.8f);
    ASSERT_THAT(ShownClipNames(), ElementsAre("VFX_EQ_frost_emblem"));
    EXPECT_LT(Distance(Vec2(ShownClips()[0]->Object().Position()), Vec2(enemy.Position()) - Vec2(0.0f, 0.13f)), 0.06f);

    StepSeconds(0.3f);
    EXPECT_THAT(ShownClips(), IsEmpty());
    EXPECT_EQ(presenter.TrackedSlowTargets(), 0);
}

TEST_F(EquipmentVfxPresenterTest, ABreachMarkerGoesWithTheHitThatConsumesItOrWithItsEnemy)
{
    HeroUnit& hero = Bystander({BreachSpike});
    const InstanceId spike = hero.equipment[0]->instanceId;
    const auto source = CombatDamageSource::Capture(&hero, CombatDamageKind::Basic);
    EnemyUnit& struck = SpawnDummy({});
    EnemyUnit& doomed = SpawnDummy({2.0f, 0.0f});
    ASSERT_TRUE(struck.ApplyEquipmentBreach(source, spike) && doomed.ApplyEquipmentBreach(source, spike));
    StepSeconds(0.5f);
    EXPECT_EQ(ShownClips("breach_spike").size(), 2u);

    // The hit uses up the breach and swaps its marker for Breach_Consume, whereas the killed
    // enemy's marker goes without a clip. One clip is therefore left of the two.
    struck.TakeDamage(10.0f, CombatDamageSource::Capture(&hero, CombatDamageKind::Basic));
    Kill(doomed);
    EXPECT_THAT(ShownClipNames(), ElementsAre("Breach_Consume"));
    EXPECT_EQ(presenter.TrackedBreachTargets(), 0);
}

TEST_F(EquipmentVfxPresenterTest, ExactlyOneExtraGoldShowsACoinWhereTheEnemyDied)
{
    // The 1 comes last so that its coin is still there for the position check after the loop.
    for (const int extraGold : {0, 2, 1})
    {
        EnemyUnit& enemy = SpawnDummy({3.0f, 4.0f});
        EquipmentEconomyObservation observation;
        observation.EnemyId = enemy.stableSpawnId;
        observation.EligibleDeath = true;
        observation.GoldAfter = extraGold;
        // Raised before the observation, which is given only the enemy's id and not the place
        // where it died.
        run.EnemyKilled.Raise(enemy);
        run.EquipmentEconomyResolved.Raise(observation);
        // The same observation a second time must not add a second coin.
        run.EquipmentEconomyResolved.Raise(observation);
        ASSERT_EQ(ShownClips("lucky_coin").size(), extraGold == 1 ? 1u : 0u);
    }
    EXPECT_EQ(Vec2(ShownClips()[0]->Object().Position()), Vec2(3.0f, 4.12f));
}

TEST_F(EquipmentVfxPresenterTest, InAPauseCuesPlayOnAndCombatEffectsFreezeInSight)
{
    HeroUnit& hero = Bystander({Quiver});
    run.BasicAttackResolved.Raise(hero);
    run.ToggleBattlePause();
    run.SetSelectedHero(&hero);
    // Selecting the hero also gives a cue for the quiver already worn. The arcane lens adds no
    // clip to the expected list.
    for (const std::string_view id : {Dagger, FlameSword, ArcaneLens})
        run.EquipFromInventory(GiveItem(id));
    Step();
    EXPECT_THAT(ShownClipNames(), testing::UnorderedElementsAre("VFX_EQ_quiver", "VFX_EQ_quiver_Equip",
                                                                "VFX_EQ_dagger_Equip", "VFX_EQ_flame_sword_Stage0"));
    // The cues run out in spite of the pause, while the volley's clip, begun before it, stays.
    StepSeconds(1.0f);
    EXPECT_THAT(ShownClipNames(), ElementsAre("VFX_EQ_quiver"));

    // One step without a selection makes the next one count as new, so the quiver's cue plays
    // again.
    run.SetSelectedHero(nullptr);
    Step();
    run.SetSelectedHero(&hero);
    Step();
    EXPECT_EQ(ShownClips("quiver_Equip").size(), 1u);
}

TEST_F(EquipmentVfxPresenterTest, NothingIsShownAfterTheRunHasEnded)
{
    HeroUnit& hero = Bystander({Quiver});
    EnemyUnit& enemy = SpawnEnemy(EnemyType::Grunt);
    presenter.KnockbackSettled(enemy, {}, {1.0f, 0.0f});
    EXPECT_THAT(ShownClipNames(), ElementsAre("VFX_EQ_wooden_mallet"));

    // With the limit at 1 the living grunt is enough to end the run.
    SetPressureLimit(1);
    ASSERT_TRUE(StepUntil([this] { return run.GameOver(); }, 0.2f));
    // Tries both ways in, the event and the direct call; neither may show anything once the run is
    // over.
    run.BasicAttackResolved.Raise(hero);
    presenter.BreachApplied(enemy, 100.0);
    EXPECT_THAT(ShownClips(), IsEmpty());
}

} // namespace
} // namespace Keepstone
