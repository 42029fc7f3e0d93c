/*
 * Casts hero active skills at enemies placed by hand and compares the recorded hits, effects and
 * events with worked numbers. Dummies are spawned before Cast, because a skill waits for an enemy
 * in reach. Time then moves through AdvanceCombat, called on one hero, or through Step and
 * StepSeconds, which run the battle. Hits pile up in the shared hits list, which Collect reads one
 * field at a time, so a test that casts repeatedly clears the list or relies on the running total.
 */
#include "Game/Artifacts/ArtifactCombatSystem.h"
#include "Game/Combat/CombatTest.h"
#include "Game/Heroes/Skills/HeroSkills.h"

#include <numeric>

namespace Keepstone
{
namespace
{

using namespace testing;

class HeroSkillTest : public CombatTest
{
protected:
    /// A hero that has just cast, and whose first basic attack will not land for minutes.
    HeroUnit& Cast(const HeroDefinitionPtr& definition)
    {
        // Both edits come before DeployHero, so the unit is built with them. With one shared
        // passive and no basic attack due, the hits that follow come from the active skill, apart
        // from the aftershocks the earthquake test expects.
        definition->baseStats.attackInterval = 1000.0f;
        definition->passiveKind = HeroPassiveKind::Aftershock;
        HeroUnit& hero = DeployHero(definition, {});
        hero.currentMana = hero.MaxMana();
        EXPECT_TRUE(hero.Skills().TryCastActiveSkill(false));
        return hero;
    }

    HeroUnit& Cast(HeroType type) { return Cast(PrototypeDatabase::CreateHero(type)); }
};

TEST_F(HeroSkillTest, EveryHeroAttacksGainsManaAndCasts)
{
    for (int i = 0; i < 4; ++i)
        SpawnDummy({1.0f + static_cast<float>(i), 0.0f});
    for (const HeroType type : AllHeroTypes)
    {
        SCOPED_TRACE(ToString(type));
        HeroUnit& hero = DeployHero(type, {});
        hits.clear();
        StepSeconds(13.0f);
        EXPECT_GE(hero.BasicAttackCount(), 8);
        EXPECT_EQ(hero.ActiveCastCount(), 1);
        // Eight attacks fill the mana and the cast spends it all, so after 10 attacks 2 mana is
        // left.
        EXPECT_EQ(hero.currentMana, hero.BasicAttackCount() - 8);

        const int heroId = hero.stableHeroId;
        // A skill can outlive its sold hero, as the ricochet storm does, so without the id a late
        // hit could pass for this hero's.
        const auto isOwnSkillHit = [=](const Hit& hit) {
            return hit.heroId == heroId && hit.kind == CombatDamageKind::Active;
        };
        EXPECT_TRUE(hero.IsSwordSoulAwakened() || std::ranges::any_of(hits, isOwnSkillHit));
        Sell(hero);
    }
}

TEST_F(HeroSkillTest, FullManaWaitsForAnEnemyWithinTheSkillsReach)
{
    HeroUnit& hero = DeployHero(HeroType::IceMage, {});
    hero.currentMana = hero.MaxMana();
    EnemyUnit& enemy = SpawnDummy({4.5f, 0.0f});
    StepSeconds(1.0f);
    EXPECT_EQ(hero.ActiveCastCount(), 0);

    enemy.Object().SetPosition({4.0f, 0.0f, 0.0f});
    Step();
    EXPECT_EQ(hero.ActiveCastCount(), 1);
    EXPECT_EQ(hero.currentMana, 0);
    EXPECT_TRUE(enemy.HasFreeze());
}

TEST_F(HeroSkillTest, AnArrowRainLandsFourRoundsWhileItsEffectPlays)
{
    SpawnDummy({3.0f, 0.0f});
    HeroUnit& hero = Cast(HeroType::PhantomArcher);
    // The steps add up to 0.59, 0.61, 2.61 and 3.61 seconds after the cast; the first two bracket
    // the first impact.
    for (const auto& [step, rounds] : {std::pair{0.59f, 0u}, {0.02f, 1u}, {2.0f, 3u}, {1.0f, 4u}})
    {
        hero.AdvanceCombat(step);
        EXPECT_EQ(hits.size(), rounds);
    }
    EXPECT_THAT(Collect(&Hit::damage), Each(FloatEq(14.4f)));
    EXPECT_TRUE(hero.ActiveArrowRainVisual());
    hero.AdvanceCombat(0.4f);
    EXPECT_FALSE(hero.ActiveArrowRainVisual());

    hits.clear();
    HeroUnit& stopped = Cast(HeroType::PhantomArcher);
    stopped.AdvanceCombat(2.0f);
    stopped.ActiveArrowRainVisual()->Stop();
    stopped.AdvanceCombat(2.0f);
    EXPECT_EQ(hits.size(), 2u);

    // Without an effect no round lands. The 2 is left over from the stopped rain, since hits is
    // not cleared in between.
    effects.hasArrowRain = false;
    Cast(HeroType::PhantomArcher).AdvanceCombat(4.0f);
    EXPECT_EQ(hits.size(), 2u);
}

TEST_F(HeroSkillTest, ABladeStormPulsesInSpawnOrderAndEndsOnce)
{
    // The nearest dummy is spawned last and, with two targets allowed, goes unhit: spawn order
    // decides, not distance.
    SpawnDummy({3.0f, 0.0f});
    SpawnDummy({2.0f, 0.0f});
    SpawnDummy({1.0f, 0.0f});
    const auto definition = PrototypeDatabase::CreateHero(HeroType::SwordSaint);
    definition->activeSkill.targetCount = 2;
    HeroUnit& hero = Cast(definition);

    std::vector<std::string> events;
    // Listening starts after the first cast, so the only "start" expected belongs to the second
    // one.
    hero.BladeStormCastStarted.Listen(
        [&](const auto& event) { events.push_back(fmt::format("start {}", event.Duration)); });
    hero.BladeStormDamagePulsed.Listen([&](const auto& event) {
        events.push_back(fmt::format("pulse {} hits {}", event.PulseIndex, event.HitPositions.size()));
    });
    hero.BladeStormEnded.Listen([&](const auto& event) { events.emplace_back(event.Interrupted ? "cut" : "end"); });

    hero.AdvanceCombat(4.0f);
    EXPECT_THAT(Collect(&Hit::enemyId), ElementsAre(1, 2, 1, 2, 1, 2));
    EXPECT_THAT(Collect(&Hit::damage), Each(FloatEq(12.0f)));

    hero.currentMana = hero.MaxMana();
    hero.AdvanceCombat(0.1f);
    Sell(hero);
    Step();
    EXPECT_THAT(events, ElementsAre("pulse 0 hits 2", "pulse 1 hits 2", "pulse 2 hits 2", "end", "start 3", "cut"));
}

TEST_F(HeroSkillTest, AFlameStormDealsEveryTickAtAnyFrameRateAndBurnsOnce)
{
    const EnemyUnit& enemy = SpawnDummy({1.0f, 0.0f});
    for (int fps = 20; fps <= 144; fps += 31)
    {
        SCOPED_TRACE(fps);
        // The same enemy serves every round and may still be burning, so only the increase is
        // checked.
        const float burnBefore = enemy.DamageOverTime().TotalDps();
        hits.clear();
        HeroUnit& hero = Cast(HeroType::FireMage);
        for (int frame = 0; frame < 5 * fps; ++frame)
            hero.AdvanceCombat(1.0f / static_cast<float>(fps));
        EXPECT_THAT(Collect(&Hit::damage), AllOf(SizeIs(8), Each(FloatEq(15.0f / 8.0f))));
        EXPECT_FLOAT_EQ(enemy.DamageOverTime().TotalDps() - burnBefore, 6.0f);
    }
}

TEST_F(HeroSkillTest, AFlowingSlashMovesOnProcsEverySecondStrikeAndEndsWithoutATarget)
{
    SpawnDummy({1.0f, 0.0f}).currentHp = 48.0f;
    SpawnDummy({-2.0f, 0.0f}).currentHp = 72.0f;
    std::vector<std::size_t> capturedAfter;
    // Notes how many hits were recorded at each capture. Counts 1 and 3 in a run of five strikes
    // fit strikes two and four, each captured before its own hit is recorded.
    const auto subscription =
        Battle().Artifacts().SkillHitCaptured.Subscribe([&](const auto&) { capturedAfter.push_back(hits.size()); });

    HeroUnit& hero = Cast(HeroType::Earthshaker);
    hero.AdvanceCombat(1.05f);
    EXPECT_THAT(Collect(&Hit::enemyId), ElementsAre(1, 1, 2, 2, 2));
    EXPECT_THAT(capturedAfter, ElementsAre(1, 3));
    EXPECT_FALSE(hero.IsCastingFlowingSlash());
    EXPECT_EQ(hero.CombatFacingDirection().x, -1.0f);
}

TEST(FlowingSlash, WindsUpOnceAndThenCyclesFromTheImpactFrame)
{
    // Frames 0 to 4 take the first 0.1 seconds; from there all eight pass every 0.1 seconds. So
    // 0.14 gives 7, 0.16 has wrapped to 0, and 0.2 is back at 4 without another wind-up.
    for (const auto& [elapsed, frame] : {std::pair{0.0f, 0}, {0.06f, 2}, {0.1f, 4}, {0.14f, 7}, {0.16f, 0}, {0.2f, 4}})
        EXPECT_EQ(FlowingSlash::AnimationFrameAt(elapsed, 0.6f, 8, 4), frame) << elapsed;
}

TEST_F(HeroSkillTest, ASnipePiercesTheLineToTheHealthiestEnemyOnceEach)
{
    // Enemy 2 keeps the dummy's default health, the highest here, and so sets the line along x.
    // Enemy 3 is 0.6 off it and is hit, enemy 1 is 1.0 off and missed, and enemy 5 at 7.2 lies too
    // far out. Hits come by distance: 3, 2, 4.
    SpawnDummy({0.0f, 1.0f}).currentHp = 100.0f;
    SpawnDummy({2.0f, 0.0f});
    SpawnDummy({1.0f, 0.6f}).currentHp = 100.0f;
    SpawnDummy({6.0f, 0.0f}).currentHp = 100.0f;
    SpawnDummy({7.2f, 0.0f}).currentHp = 100.0f;
    Cast(HeroType::Vera);
    StepSeconds(1.0f);
    EXPECT_THAT(Collect(&Hit::enemyId), ElementsAre(3, 2, 4));
    EXPECT_THAT(Collect(&Hit::damage), Each(54.0f));
}

TEST_F(HeroSkillTest, ARicochetStormGoesOnAfterItsHeroIsSold)
{
    for (int i = 1; i <= 9; ++i)
        SpawnDummy({static_cast<float>(i), 0.0f});
    Sell(Cast(HeroType::RicochetArcher));
    StepSeconds(2.0f);
    EXPECT_THAT(Collect(&Hit::enemyId), ElementsAre(1, 2, 3, 4, 5, 6, 7));
    EXPECT_THAT(Collect(&Hit::kind), Each(CombatDamageKind::Active));
}

TEST_F(HeroSkillTest, ThunderfallTakesEnemiesInSpawnOrderAndSpendsTheirMarks)
{
    EnemyUnit& marked = SpawnDummy({4.0f, 0.0f});
    marked.AddStaticMark(2);
    SpawnDummy({3.0f, 0.0f});
    SpawnDummy({1.0f, 0.0f});
    const auto definition = PrototypeDatabase::CreateHero(HeroType::ThunderMage);
    // Two targets leave out the third enemy, though it is nearest. The marks lift the first hit
    // from 15.4 to 23.1 and are used up by it.
    definition->activeSkill.targetCount = 2;
    Cast(definition);
    EXPECT_THAT(Collect(&Hit::enemyId), ElementsAre(1, 2));
    EXPECT_THAT(Collect(&Hit::damage), Pointwise(FloatEq(), {15.4f * 1.5f, 15.4f}));
    EXPECT_FALSE(marked.HasStatic());
}

TEST_F(HeroSkillTest, AnEarthquakeStunsSlowsAndLeavesAftershocks)
{
    const EnemyUnit& enemy = SpawnDummy({1.0f, 0.0f});
    const auto definition = PrototypeDatabase::CreateHero(HeroType::Earthshaker);
    definition->activeKind = HeroActiveKind::Earthquake;
    Cast(definition);
    StepSeconds(0.65f);
    EXPECT_TRUE(enemy.HasStun());
    StepSeconds(0.1f);
    EXPECT_FALSE(enemy.HasStun());
    EXPECT_EQ(enemy.EffectiveSlowAmount(), 0.25f);
    StepSeconds(1.0f);
    EXPECT_FALSE(enemy.HasSlow());

    const std::vector damages = Collect(&Hit::damage);
    // Only the sum is fixed, 24 + 3.456 = 27.456, not the number of aftershocks.
    EXPECT_NEAR(std::accumulate(damages.begin(), damages.end(), 0.0f), 24.0f + 24.0f * 0.12f * 1.2f, 1e-3f);
    EXPECT_EQ(hits.back().kind, CombatDamageKind::Aftershock);
}

TEST_F(HeroSkillTest, AnAwakeningRaisesTheStatsUntilItRunsOut)
{
    SpawnDummy({1.0f, 0.0f});
    HeroUnit& hero = Cast(HeroType::SwordSoul);
    hero.AdvanceCombat(4.9f);
    EXPECT_FLOAT_EQ(hero.stats->damage, 24.0f * 1.35f);
    EXPECT_EQ(hero.stats->aoeRadius, 2.4f);
    hero.AdvanceCombat(0.2f);
    EXPECT_EQ(hero.stats->damage, 24.0f);
}

TEST_F(HeroSkillTest, AnotherContextEndsEveryTimedSkill)
{
    SpawnDummy({1.0f, 0.0f});
    for (const HeroType type :
         {HeroType::PhantomArcher, HeroType::SwordSaint, HeroType::FireMage, HeroType::Earthshaker})
    {
        SCOPED_TRACE(ToString(type));
        HeroUnit& hero = Cast(type);
        // A tenth of a second in another context must end the skill, not pause it: five more
        // seconds back in context 0 bring no hit.
        SetActiveContext(1);
        hero.AdvanceCombat(0.1f);
        SetActiveContext(0);
        hero.AdvanceCombat(5.0f);
        EXPECT_TRUE(hits.empty());
    }
}

} // namespace
} // namespace Keepstone
