/*
 * Checks a hero's attacks from the wind-up to the last effect of a hit: timing, choice of targets,
 * mana, chains, projectiles, on-hit effects and facing. Tests that call AdvanceCombat drive one
 * hero by hand, while StepSeconds runs the whole battle and is used where projectiles have to fly.
 * HitEnemy goes straight to the hit and skips the attack before it. Results are mostly read from
 * the recorded hits, which are cleared wherever a test wants to look at a later part alone.
 */
#include "Art/HeroAnimationLibrary.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/World.h"
#include "Game/Artifacts/ArtifactCombatSystem.h"
#include "Game/Combat/CombatRandom.h"
#include "Game/Combat/CombatTest.h"
#include "Game/Combat/HeroBasicProjectileVfx.h"
#include "Game/Heroes/HeroHits.h"

namespace Keepstone
{
namespace
{

using namespace testing;
using enum CombatDamageKind;
using HeroAttackTest = CombatTest;

TEST_F(HeroAttackTest, HitsKeepTheirTimesWhateverTheFrameLength)
{
    // A first attack at 0.2 s, hits 0.4 of an interval after each start, a chase 0.2 s after each hit, and on the
    // second hit a flowing slash, which holds the attack timer for its 1.2 s.
    const std::vector expected{0.6f, 0.8f, 1.6f, 1.8f, 1.8f, 2.0f, 2.2f, 2.4f, 2.6f, 2.8f, 3.8f};
    // Traced: attacks start at 0.2 and 1.2 and hit at 0.6 and 1.6, with chases at 0.8 and 1.8. The
    // slash hits six times from 1.8 to 2.8. The third attack, due at 2.2, waits 1.2 s, starts at
    // 3.4 and hits at 3.8; its chase would come at 4.0, after the end.
    SpawnDummy({1.0f, 0.0f});
    // From one frame of 3.9 s, which has to work through all the hits in order, down to frames of
    // about 4 ms.
    for (const int frames : {1, 7, 234, 1000})
    {
        SCOPED_TRACE(frames);
        const auto knight = PrototypeDatabase::CreateHero(HeroType::Earthshaker);
        knight->baseStats.attackInterval = 1.0f;
        knight->maxMana = 2;
        HeroUnit& hero = DeployHero(knight, {});
        hits.clear();
        effects.heroTime = 0.0;
        for (int i = 0; i < frames; ++i)
            hero.AdvanceCombat(3.9f / static_cast<float>(frames));

        EXPECT_THAT(Collect(&Hit::heroTime), Pointwise(FloatNear(1e-4f), expected));
        EXPECT_EQ(hero.BasicAttackCount(), 3);
        // Two hits fill the mana of 2 and the slash spends it; the third attack gives the 1.
        EXPECT_EQ(hero.currentMana, 1);
    }
}

TEST_F(HeroAttackTest, APauseFreezesHeroesAndProjectiles)
{
    DeployHero(HeroType::IceMage, {});
    SpawnDummy({4.5f, 0.0f});
    StepSeconds(0.7f);
    // At 0.7 s the shot has left the hero but not yet landed, so the pause catches it in flight.
    const auto* projectile = World::Get().FindFirst<HeroBasicProjectileVfx>();
    ASSERT_TRUE(projectile);
    const Vec3 position = projectile->Object().Position();

    Battle().ToggleBattlePause();
    StepSeconds(3.0f);
    EXPECT_EQ(projectile->Object().Position(), position);
    EXPECT_TRUE(hits.empty());

    Battle().ToggleBattlePause();
    StepSeconds(0.5f);
    EXPECT_EQ(hits.size(), 1u);
}

TEST_F(HeroAttackTest, AVolleyTakesTheNearestEnemiesOnceEachForOneMana)
{
    const auto definition = PrototypeDatabase::CreateHero(HeroType::SwordSaint);
    // Counts the main hit too: one Basic and two Split.
    definition->baseStats.splitCount = 3;
    HeroUnit& hero = DeployHero(definition, {});
    SpawnDummy({4.0f, 0.0f});
    SpawnDummy({2.0f, 0.0f});
    SpawnDummy({-2.0f, 0.0f});
    EnemyUnit& nearest = SpawnDummy({1.0f, 0.0f});

    hero.AdvanceCombat(1.0f);
    // Ids follow the order of spawning, so 4 is the enemy at distance 1. The two at distance 2
    // tie, and the one spawned first is taken first.
    EXPECT_THAT(Collect(&Hit::enemyId), ElementsAre(4, 2, 3));
    EXPECT_THAT(Collect(&Hit::kind), ElementsAre(Basic, Split, Split));
    EXPECT_EQ(hero.currentMana, 1);

    // The primary target dies during the wind-up: every hit moves on to the nearest enemy that is still free.
    hero.AdvanceCombat(0.4f);
    nearest.TakeDamage(nearest.currentHp);
    hits.clear();
    hero.AdvanceCombat(0.5f);
    EXPECT_THAT(Collect(&Hit::enemyId), ElementsAre(3, 2, 1));
}

TEST_F(HeroAttackTest, AVolleyThatFindsNobodyGivesNoMana)
{
    HeroUnit& hero = DeployHero(HeroType::SwordSoul, {});
    EnemyUnit& enemy = SpawnDummy({1.0f, 0.0f});
    SpawnDummy({20.0f, 0.0f});
    // The wind-up has begun but the hit is still to come, so the target dies in between. The other
    // enemy, at 20, is out of reach, and the attack counts for nothing.
    hero.AdvanceCombat(0.3f);
    enemy.TakeDamage(enemy.currentHp);
    hero.AdvanceCombat(2.0f);
    EXPECT_EQ(hero.currentMana, 0);
    EXPECT_EQ(hero.BasicAttackCount(), 0);
}

TEST_F(HeroAttackTest, AVolleyKeepsTheStatsOfItsStart)
{
    HeroUnit& hero = DeployHero(HeroType::SwordSaint, {});
    SpawnDummy({1.0f, 0.0f});
    hero.AdvanceCombat(0.3f);
    // Falls between the start of the first volley and its hit: that hit still deals 20, and the
    // next volley uses the new damage.
    hero.Upgrade();
    hero.AdvanceCombat(1.5f);
    EXPECT_THAT(Collect(&Hit::damage), ElementsAre(20.0f, hero.stats->damage));
}

TEST_F(HeroAttackTest, EveryFourthAttackOfTheSwordSaintSendsAWaveAtTheOthers)
{
    HeroUnit& hero = DeployHero(HeroType::SwordSaint, {});
    SpawnDummy({1.0f, 0.0f});
    SpawnDummy({5.0f, 0.0f});
    SpawnDummy({6.0f, 0.0f});
    hero.AdvanceCombat(4.0f);
    // Four attacks on the nearest, then the wave. It leaves out the main target, reaches the enemy
    // at 5 but not the one at 6, and deals 12, which is 0.6 of the hero's 20.
    EXPECT_THAT(Collect(&Hit::enemyId), ElementsAre(1, 1, 1, 1, 2));
    EXPECT_EQ(hits.back().kind, Passive);
    EXPECT_FLOAT_EQ(hits.back().damage, 12.0f);
}

TEST_F(HeroAttackTest, AChainBouncesPastADeadLinkAndOutlivesItsHero)
{
    HeroUnit& hero = DeployHero(HeroType::RicochetArcher, {}, 3);
    const float damage = hero.stats->damage;
    SpawnDummy({4.0f, 0.0f});
    EnemyUnit& second = SpawnDummy({4.0f, 3.0f});
    SpawnDummy({7.0f, 3.0f});
    SpawnDummy({4.0f, -3.4f});
    StepSeconds(0.6f);
    // The shot counts as an attack once it is launched; it is still flying when its second link
    // dies and its hero is sold.
    ASSERT_EQ(hero.BasicAttackCount(), 1);

    second.TakeDamage(second.currentHp);
    Sell(hero);
    hits.clear();
    StepSeconds(2.0f);
    // The third enemy is 3 away from the dead second. Seen from the first it is about 4.2 away,
    // farther than the fourth at 3.4, so the chain goes on by way of the dead link rather than
    // searching anew from the first.
    EXPECT_THAT(Collect(&Hit::enemyId), ElementsAre(1, 3));
    EXPECT_THAT(Collect(&Hit::kind), ElementsAre(Basic, Ricochet));
    EXPECT_THAT(Collect(&Hit::damage), Each(damage));
    EXPECT_FALSE(World::Get().FindFirst<HeroBasicProjectileVfx>());
}

TEST_F(HeroAttackTest, TheProjectileOfASoldHeroKeepsItsFixedBonusButNotItsEffects)
{
    HeroUnit& hero = DeployHero(HeroType::FireMage, {});
    WearHandMade(hero, {.fixedMainHitBonus = 7.0f});
    const EnemyUnit& enemy = SpawnDummy({4.0f, 0.0f});
    StepSeconds(0.6f);
    Sell(hero);
    StepSeconds(1.0f);
    // The hero's 10 plus the fixed 7, both settled at launch; the burn would need the hero to be
    // still there at the landing.
    EXPECT_THAT(Collect(&Hit::damage), ElementsAre(17.0f));
    EXPECT_FALSE(enemy.HasBurn());
}

TEST_F(HeroAttackTest, APrimaryHitRunsTheOnHitChainAndOtherHitsDoNot)
{
    HeroUnit& hero = DeployHero(HeroType::SwordSaint, {});
    WearHandMade(hero, {.fixedMainHitBonus = 20.0f,
                        .burnOnHit = true,
                        .burnDamagePerSecond = 4.0f,
                        .burnDuration = 2.0f,
                        .extraAttackChance = 1.0f,
                        .slowOnHit = true,
                        .slowAmount = 0.3f,
                        .slowDuration = 2.0f,
                        .bossDamageBonus = 0.5f,
                        .chainLightningChance = 1.0f,
                        .aoeExplosion = true,
                        .aoeRadius = 1.0f,
                        .aoeDamageMultiplier = 0.1f});
    EnemyUnit& main = SpawnDummy({1.0f, 0.0f}, Sturdy, EnemyType::Elite);
    SpawnDummy({1.5f, 0.0f}, Sturdy, EnemyType::Elite);

    hero.Hits().HitEnemy(&main, 100.0f, false, false);
    // 100 * 1.5 for the elite: a hit that is not primary leaves out the fixed 20 as well as the
    // effects.
    EXPECT_THAT(Collect(&Hit::damage), ElementsAre(150.0f));
    EXPECT_FALSE(main.HasBurn() || main.HasSlow());

    // The splash takes a tenth of the base share, without a second boss bonus; the lightning half of all, with one.
    hits.clear();
    hero.Hits().HitEnemy(&main, 100.0f, true, false);
    // The main hit is (100 + 20) * 1.5 = 180. The base share without the fixed 20 is 150, so the
    // splash is 15. The lightning takes half of 180 and the bonus again: 90 * 1.5 = 135.
    EXPECT_THAT(Collect(&Hit::damage), Pointwise(FloatEq(), {180.0f, 15.0f, 135.0f}));
    EXPECT_THAT(Collect(&Hit::enemyId), ElementsAre(1, 2, 2));
    EXPECT_FLOAT_EQ(main.DamageOverTime().TotalDps(), 4.0f);
    EXPECT_FLOAT_EQ(main.EffectiveSlowAmount(), 0.3f);
    StepSeconds(0.15f);
    EXPECT_THAT(Collect(&Hit::kind), Contains(Chase).Times(1));
}

TEST_F(HeroAttackTest, APrimaryHitDrawsForItsProcsThenItsPassiveThenExtraAttackThenLightning)
{
    HeroUnit& hero = DeployHero(HeroType::ThunderMage, {});
    hero.Equip(Equipment(EquipmentIds::FrostEmblem));
    WearHandMade(hero, {.extraAttackChance = 0.5f, .chainLightningChance = 0.5f});
    EnemyUnit& main = SpawnDummy({1.0f, 0.0f});
    SpawnDummy({2.0f, 0.0f});
    float procSample = -1.0f;
    const auto subscription =
        Battle().Artifacts().ProcEvaluated.Subscribe([&](const auto& proc) { procSample = proc.Sample; });

    for (int seed = 0; seed < 20; ++seed)
    {
        SCOPED_TRACE(seed);
        // The same seed is used twice: first to note the next five values, then to let the hit
        // draw them itself.
        CombatRandom::Reset(seed);
        std::array<float, 5> draws{};
        std::ranges::generate(draws, CombatRandom::Value);
        // No time passes between the seeds, so earlier shots are still in the air and only the
        // increase tells.
        const auto projectilesBefore = World::Get().FindAll<HeroBasicProjectileVfx>().size();
        hits.clear();

        CombatRandom::Reset(seed);
        hero.Hits().HitEnemy(&main, 1.0f, true, false);
        EXPECT_EQ(procSample, draws[0]);
        // Consuming the marks also clears them, so the next seed starts with none.
        EXPECT_EQ(main.ConsumeStaticMarks() == 1, draws[1] < 0.25f);
        EXPECT_EQ(World::Get().FindAll<HeroBasicProjectileVfx>().size() > projectilesBefore, draws[2] < 0.5f);
        EXPECT_EQ(hits.size() == 2, draws[3] < 0.5f);
        // The fifth value is still unused, which proves that the hit drew exactly four, whichever
        // effects came off. An added or dropped draw would shift the results of all later ones.
        EXPECT_EQ(CombatRandom::Value(), draws[4]);
    }
}

TEST_F(HeroAttackTest, TheFourthColdHitFreezes)
{
    HeroUnit& hero = DeployHero(HeroType::IceMage, {});
    EnemyUnit& enemy = SpawnDummy({1.0f, 0.0f});
    for (int hit = 1; hit <= 4; ++hit)
    {
        hero.Hits().HitEnemy(&enemy, 1.0f, true, false);
        EXPECT_EQ(enemy.HasFreeze(), hit == 4);
    }
}

TEST_F(HeroAttackTest, AHeroUnderSteadyFireStillTurnsAndPlaysItsFramesOverOneInterval)
{
    HeroUnit& hero = DeployHero(HeroType::IceMage, {});
    const auto& renderer = *hero.Object().GetInChildren<SpriteRenderer>();
    const HeroAnimationSet& frames = *HeroAnimationLibrary::TryGet(HeroType::IceMage);
    EnemyUnit& enemy = SpawnDummy({2.0f, 0.0f});
    StepSeconds(0.15f);
    EXPECT_EQ(renderer.sprite, frames.idleFrames[1]);
    StepSeconds(0.5f);
    EXPECT_EQ(renderer.sprite, frames.attackFrames[4]);

    enemy.Object().SetPosition({-2.0f, 0.0f, 0.0f});
    // The running attack keeps the side it started with although its target has moved across; the
    // hero has turned 0.6 s after the move.
    StepSeconds(0.3f);
    EXPECT_EQ(hero.CombatFacingDirection().x, 1.0f);
    StepSeconds(0.3f);
    EXPECT_EQ(hero.CombatFacingDirection().x, -1.0f);
    EXPECT_TRUE(renderer.flipX);
}

TEST_F(HeroAttackTest, VolleysOfTheMainBattleWaitOutAnotherContext)
{
    HeroUnit& hero = DeployHero(HeroType::SwordSoul, {});
    SpawnDummy({1.0f, 0.0f});
    hero.AdvanceCombat(0.3f);

    // Switched during the wind-up. The 0.6 s in the other context neither lands the volley nor
    // loses it: it hits once after the switch back.
    SetActiveContext(1);
    hero.AdvanceCombat(0.6f);
    EXPECT_TRUE(hits.empty());
    SetActiveContext(0);
    hero.AdvanceCombat(0.4f);
    EXPECT_EQ(hits.size(), 1u);
}

} // namespace
} // namespace Keepstone
