/*
 * Checks what an artifact hit fixes when it is captured and what it does when it is executed.
 * Capturing refuses impossible hits, rolls the procs and returns a snapshot; executing that
 * snapshot resolves impacts and deals the damage segments. The fixture listens to the engine's
 * roll and impact events, so tests compare ordered lists of outcomes alongside the random samples
 * used.
 */
#include "Game/Artifacts/ArtifactFixture.h"

namespace Keepstone
{
namespace
{

using namespace EquipmentIds;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::FloatEq;

// Rolls and impacts are kept in the order the engine reports them. The tuples hold string views,
// so the ids and reasons they point to must outlive the event.
class ArtifactCapture : public ArtifactTest
{
public:
    ArtifactCapture()
    {
        engine->ProcEvaluated.Listen([this](const ArtifactProcObservation& roll) {
            rolls.emplace_back(roll.EquipmentId, roll.Probability, roll.Success);
        });
        engine->RegularImpactResolved.Listen([this](const RegularImpactEffectObservation& impact) {
            impacts.emplace_back(impact.EquipmentId, impact.Applied, impact.Reason);
        });
    }

    std::vector<std::tuple<std::string_view, float, bool>> rolls;
    std::vector<std::tuple<std::string_view, bool, std::string_view>> impacts;
};

TEST_F(ArtifactCapture, PlainItemsAurasAndUnawakenedArtifactsDrawNothing)
{
    Wear(IronSword);
    Wear(ArcaneLens, 3);
    Wear(FlameSword)->artifactExperience = 39;
    int captures = 0;
    engine->MainHitCaptured.Listen([&](const ArtifactAttackSnapshot&) { ++captures; });

    EXPECT_EQ(Hit(*target)->EquippedItems.size(), 3u);
    EXPECT_EQ(captures, 1);
    // The hit is captured with all three items in its snapshot, yet no random sample may be used
    // up, since nothing worn here has a proc to roll. With 39 experience the FlameSword is not yet
    // awakened.
    EXPECT_EQ(samplesDrawn, 0);
}

TEST_F(ArtifactCapture, ProcsRollInTheOrderOfItemIdsWithSwiftCombosPooled)
{
    for (const std::string_view id : {FrostEmblem, SwiftCombo, WoodenMallet, SwiftCombo, FrostEmblem, SwiftCombo})
        Wear(id);
    // Reversing the list shows that the order of rolls comes from the items and not from their
    // place in the equipment.
    std::ranges::reverse(hero->equipment);

    // The three SwiftCombos share one roll at 3 x 0.15 = 0.45, made at the place of the first, so
    // six items use four samples. A sample must be below the chance: 0.3 fails against 0.3, while
    // 0.29 and 0.44 succeed.
    samples = {0.3f, 0.44f, Miss, 0.29f};
    engine->CaptureMainHit(hero.Get(), target.Get());
    EXPECT_THAT(rolls, ElementsAre(FieldsAre(FrostEmblem, 0.3f, false), FieldsAre(SwiftCombo, FloatEq(0.45f), true),
                                   FieldsAre(WoodenMallet, 0.12f, false), FieldsAre(FrostEmblem, 0.3f, true)));
    EXPECT_EQ(samplesDrawn, 4);
}

TEST_F(ArtifactCapture, AHitThatCannotLandIsRefused)
{
    EXPECT_FALSE(engine->CaptureMainHit(nullptr, target.Get()));
    EXPECT_FALSE(engine->CaptureMainHit(hero.Get(), nullptr));
    Battle().ToggleBattlePause();
    EXPECT_FALSE(Hit(*target));
    // The battle runs again here, so the last refusal can only come from the dead target.
    Battle().ToggleBattlePause();
    Kill(*target);
    EXPECT_FALSE(Hit(*target));
}

TEST_F(ArtifactCapture, ATargetOnTheHeroIsStruckTheWayTheHeroFaces)
{
    // A target at the hero's own position gives no direction to normalise, so the facing stands in
    // for it.
    EXPECT_EQ(Hit(SpawnDummy({0, 0}))->Direction, hero->CombatFacingDirection());
    EXPECT_EQ(Hit(SpawnDummy({0, -3}))->Direction, Vec2(0, -1));
}

TEST_F(ArtifactCapture, ASkillStrikeGoesByItsOwnCast)
{
    Wear(BreachSpike);
    Wear(FlameSword, 1);
    const auto cast = CombatDamageSource::Capture(hero.Get(), CombatDamageKind::Active, 77);
    const HeroStatsPtr castStats = std::make_shared<HeroStats>(HeroStats{.damage = 200.0f});
    const auto capture = [&](const CombatDamageSource& source) {
        return engine->CaptureSkillHit(hero.Get(), target.Get(), castStats, source);
    };

    // Both refusals change one thing about an otherwise valid cast: first the kind of damage, then
    // the hero it was captured from.
    EXPECT_FALSE(capture(cast.WithKind(CombatDamageKind::Basic)));
    EXPECT_FALSE(capture(CombatDamageSource::Capture(&DeployHero(HeroType::Vera, {0, 2}), CombatDamageKind::Active)));

    const ArtifactAttackPtr attack = capture(cast);
    ASSERT_TRUE(attack);
    engine->ExecuteMainHit(attack);
    EXPECT_EQ(attack->ParentCastId, 77);
    EXPECT_THAT(impacts, ElementsAre(FieldsAre(BreachSpike, true, "applied")));
    EXPECT_THAT(Strikes(), ElementsAre("a@0#0=180"));
    // The segment carries the attack's own serial as its cast id, while the skill's cast 77 is
    // kept as the parent. Its panel attack of 200 comes from the stats handed in with the cast.
    EXPECT_EQ(segments[0].Source.CastId, attack->Serial);
    EXPECT_EQ(segments[0].Source.PanelAttack, 200.0f);
}

TEST_F(ArtifactCapture, BreachComesOnceAndBeforeEverySegmentAndAHitExecutesOnce)
{
    Wear(ElectricBlade, 1);
    Wear(BreachSpike);
    Wear(BreachSpike);
    // Hit already executes the attack it returns, so this second execution must add neither an
    // impact nor a strike. The two spikes also report a single impact between them.
    engine->ExecuteMainHit(Hit(*target));
    EXPECT_THAT(impacts, ElementsAre(FieldsAre(BreachSpike, true, "applied")));
    EXPECT_THAT(Strikes(), ElementsAre("a@0#0=72"));
}

TEST_F(ArtifactCapture, ARefusedImpactIsReportedWithItsReason)
{
    Wear(WoodenMallet);
    target->controlImmune = true;
    Hit(*target);

    // Both attacks are captured while the target is alive, so the refusals below happen at
    // execution.
    const ArtifactAttackPtr first = engine->CaptureMainHit(hero.Get(), target.Get());
    const ArtifactAttackPtr second = engine->CaptureMainHit(hero.Get(), target.Get());
    Kill(*target);
    Step();
    engine->ExecuteMainHit(first);
    engine->Clear();
    // The target is still immune and dead by now, yet only one reason is reported: death comes
    // before immunity, and the ended battle comes before both.
    engine->ExecuteMainHit(second);

    EXPECT_THAT(impacts, ElementsAre(FieldsAre(WoodenMallet, false, "target_immune"),
                                     FieldsAre(WoodenMallet, false, "target_dead_or_gone"),
                                     FieldsAre(WoodenMallet, false, "battle_context_ended")));
}

} // namespace
} // namespace Keepstone
