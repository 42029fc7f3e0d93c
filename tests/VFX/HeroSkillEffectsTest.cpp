// The heroes' skill effects and projectiles, on the shipped templates. Misses are silent in the game, so a template
// that fails to load shows here.
#include "Core/Prototype/PrototypeDatabase.h"
#include "EffectsBattleTest.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Template.h"
#include "Game/Combat/HeroSkillProjectileVfx.h"
#include "Game/Heroes/Skills/HeroSkills.h"
#include "VFX/Projectiles/RangedProjectileVfx.h"
#include "VFX/Projectiles/VisualEffects.h"
#include "VFX/Skills/FlowingKnightSlashVfx.h"
#include "VFX/Skills/HeroSkillVfxLifetime.h"
#include "VFX/Skills/HeroSkillVfxPlayer.h"
#include "VFX/Skills/PhantomArrowRainVfx.h"

#include <fmt/core.h>

namespace Keepstone
{
namespace
{

using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::UnorderedElementsAre;

// Tests that remove or replace this file do so before Start(), so that the run meets the changed
// file.
constexpr std::string_view ArrowRainFile = "VFX/HeroSkills/PhantomArrowRain/VFX_PhantomArcher_ArrowRain.json";

// Adds a hero that casts at once and a record of the skill hits. Starting the run is left to each
// test, because some must change the template files first.
class HeroSkillEffectsTest : public EffectsBattleTest
{
public:
    /// A hero whose skill is cast now, and that attacks no more by itself.
    static HeroUnit& Cast(HeroType type)
    {
        // The definition is changed before the hero is deployed from it, so the long interval
        // holds from the start.
        const HeroDefinitionPtr definition = PrototypeDatabase::CreateHero(type);
        definition->baseStats.attackInterval = 1000.0f;
        HeroUnit& hero = DeployHero(definition, {});
        hero.currentMana = hero.MaxMana();
        // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(hero.Skills().TryCastActiveSkill(false));
        return hero;
    }

    /// The elapsed time of the rain at each hit it dealt, and how many landings it had counted then.
    struct Landing
    {
        float elapsed;
        int impacts;
    };

    // Listens to the run's resolved damage and adds an entry to landings for each Active hit. The
    // rain is read inside the callback, so an entry holds its state at the moment of the hit and
    // not at the end of the step.
    std::vector<Landing> RecordLandings(GameManager& run)
    {
        subscription = run.DamageResolved.Subscribe([this](EnemyUnit&, const CombatDamageSource& source, float) {
            // Damage of other kinds would add entries that belong to no landing and upset the
            // count of rounds.
            if (source.Kind != CombatDamageKind::Active)
                return;
            const auto* rain = World::Get().FindFirst<PhantomArrowRainVfx>();
            // A hit without a rain in the world is still recorded, with values of -1 that no real
            // landing can have, so it fails the checks instead of going unseen.
            landings.push_back(rain != nullptr ? Landing{rain->Elapsed(), rain->ImpactCount()} : Landing{-1.0f, -1});
        });
        return {};
    }

    std::vector<Landing> landings;
    // Declared after landings and so destroyed before it: the callback writes to that list.
    Subscription subscription;
};

TEST_F(HeroSkillEffectsTest, EveryStyleHasAFlightAndAnImpactOfItsOwnName)
{
    Start();
    // Casts 0 to 9 to a style, so a style added to the enum is covered only when this bound is
    // raised with it.
    for (int index = 0; index < 10; ++index)
    {
        const auto style = static_cast<RangedProjectileStyle>(index);
        SCOPED_TRACE(RangedProjectileVfx::PathOf(style, false));
        for (const bool impact : {false, true})
        {
            const Template* loaded = RangedProjectileVfx::Load(style, impact);
            ASSERT_NE(loaded, nullptr);
            const auto& effect = *loaded->Get<RangedProjectileVfx>();
            // The style is read back from the loaded template, so a file that was copied and kept
            // another style's name is found here.
            EXPECT_EQ(effect.Style(), style);
            EXPECT_EQ(effect.impactOnly, impact);
        }
    }
}

TEST_F(HeroSkillEffectsTest, AProjectileHitShowsTheImpactOfItsStyleUntilItsTimeIsUp)
{
    Start();
    for (const RangedProjectileStyle style : {RangedProjectileStyle::FireBolt, RangedProjectileStyle::ChainLightning})
    {
        SceneObject& carrier = SceneObject::Create("Carrier");
        carrier.Add<SpriteRenderer>();
        // The effect takes over the look of its carrier: the carrier's own sprite is switched off,
        // and particles are there before the first step.
        RangedProjectileVfx* flight =
            RangedProjectileVfx::Attach(carrier, style, Battle().ActiveCombatContextId(), {3.0f, 0.0f, 0.0f});
        ASSERT_NE(flight, nullptr);
        EXPECT_FALSE(carrier.Get<SpriteRenderer>()->IsEnabled());
        EXPECT_GT(flight->ActiveParticles(), 0);

        flight->Hit({2.0f, 1.0f, 0.0f});
        RangedProjectileVfx* impact = nullptr;
        // Flight and impact are the same type and both are in the world now; only impactOnly tells
        // them apart.
        for (RangedProjectileVfx* each : World::Get().FindAll<RangedProjectileVfx>())
        {
            if (each->impactOnly)
                impact = each;
        }
        ASSERT_NE(impact, nullptr);
        EXPECT_EQ(impact->Style(), style);
        EXPECT_EQ(impact->Object().Position(), Vec3(2.0f, 1.0f, 0.0f));
        StepSeconds(RangedProjectileVfx::ImpactDuration + 0.05f);
        // The impact has gone by its own time, while the flight stays for as long as its carrier
        // does.
        EXPECT_EQ(World::Get().FindFirst<RangedProjectileVfx>(), flight);
        carrier.Destroy();
        // Clears the flight before the next style, whose checks count on finding only its own
        // effects.
        Step();
    }
}

TEST_F(HeroSkillEffectsTest, AProjectileTemplateWithoutOneOfItsSystemsCountsAsMissing)
{
    // Keeps the shared flight template and sets only its motes to null, so that a single missing
    // system is what makes the load fail.
    files.Put("VFX/RangedProjectiles/VFX_IceShard.json",
              R"({"include": "VFX/RangedProjectiles/Projectiles#Flight", "with": {"style": "IceShard", "hue": "#55C8FF",
                  "head": "shard"}, "components": {"RangedProjectileVfx": {"motes": null}}})");
    Start();
    // An incomplete template gives null and not a partial effect, and Attach passes that on to its
    // caller.
    EXPECT_EQ(RangedProjectileVfx::Load(RangedProjectileStyle::IceShard, false), nullptr);
    SceneObject& carrier = SceneObject::Create("Carrier");
    EXPECT_EQ(RangedProjectileVfx::Attach(carrier, RangedProjectileStyle::IceShard, 0, {}), nullptr);
}

TEST_F(HeroSkillEffectsTest, TheArrowRainDealsEachRoundWhenItsArrowsLand)
{
    GameManager& run = Start();
    RecordLandings(run);
    SpawnDummy({1.0f, 0.0f});
    HeroUnit& hero = Cast(HeroType::PhantomArcher);
    auto* rain = World::Get().FindFirst<PhantomArrowRainVfx>();
    ASSERT_NE(rain, nullptr);
    EXPECT_LE(std::ssize(rain->arrows), PhantomArrowRainVfx::MaxArrows);

    // Advances the hero by 5 seconds in steps of 0.1, which carries the rain past its last round.
    for (int step = 0; step < 50; ++step)
        hero.AdvanceCombat(0.1f);
    // There is one dummy, so each round deals one hit and four rounds give four entries.
    ASSERT_EQ(landings.size(), 4u);
    for (int round = 0; round < 4; ++round)
    {
        // Rounds land one second apart, the first at 0.6 and the last at 3 + 0.6 = 3.6 seconds.
        // The landing is counted before its damage is dealt, so round 0 already reads 1.
        EXPECT_FLOAT_EQ(landings[static_cast<size_t>(round)].elapsed, (static_cast<float>(round) + 0.6f));
        EXPECT_EQ(landings[static_cast<size_t>(round)].impacts, round + 1);
    }
    EXPECT_EQ(hero.ActiveArrowRainVisual(), nullptr);
}

TEST_F(HeroSkillEffectsTest, ALandingFlashesAndThrowsItsParticles)
{
    Start();
    SpawnDummy({1.0f, 0.0f});
    HeroUnit& hero = Cast(HeroType::PhantomArcher);
    auto& rain = *World::Get().FindFirst<PhantomArrowRainVfx>();
    // A reference into the rain's own list, so it holds only while that list is neither changed
    // nor destroyed.
    const PhantomArrowRainVfx::Arrow& first = rain.arrows.front();
    EXPECT_FALSE(first.flash->IsEnabled());
    EXPECT_EQ(rain.ActiveParticleCount(), 0);

    hero.AdvanceCombat(0.6f);
    // Rounds count from 0, so this is the first landing; before any landing the value can't be
    // used as a count.
    EXPECT_EQ(rain.LastImpactRound(), 0);
    // Samples the very moment of landing with a radius of 5. The arrow's ground point is relative,
    // so its impact lies at 5 times that point.
    rain.Sample(0.6f, 4.0f, 5.0f);
    EXPECT_TRUE(first.flash->IsEnabled());
    EXPECT_FLOAT_EQ(first.flash->properties.GetFloat("_Opacity"), 0.9f);
    EXPECT_EQ(first.impact->LocalPosition(), Vec3(5.0f * first.ground, 0.0f));
    // One ripple for each arrow, all thrown by the same landing.
    EXPECT_EQ(rain.impactRipples->ParticleCount(), std::ssize(rain.arrows));

    // At the end of the rain nothing may linger, neither particles nor the boundary.
    rain.Sample(4.0f, 4.0f, 5.0f);
    EXPECT_EQ(rain.ActiveParticleCount(), 0);
    EXPECT_FALSE(rain.boundary->IsEnabled());
}

TEST_F(HeroSkillEffectsTest, WithoutItsTemplateTheArrowRainDealsNothing)
{
    // The cast itself still succeeds, as Cast() checks. The damage comes with the landings, so
    // without the template there are none, and the loss is logged once and not at each step.
    files.Remove(std::string(ArrowRainFile));
    GameManager& run = Start();
    RecordLandings(run);
    SpawnDummy({1.0f, 0.0f});
    HeroUnit& hero = Cast(HeroType::PhantomArcher);
    for (int step = 0; step < 50; ++step)
        hero.AdvanceCombat(0.1f);
    EXPECT_TRUE(landings.empty());
    EXPECT_EQ(log.Count("[ArrowRain] Missing authored arrow-rain prefab"), 1u);
}

TEST_F(HeroSkillEffectsTest, StoppingTheArrowRainTwiceIsHarmless)
{
    Start();
    SpawnDummy({1.0f, 0.0f});
    HeroUnit& hero = Cast(HeroType::PhantomArcher);
    ArrowRainEffect* rain = hero.ActiveArrowRainVisual();
    ASSERT_NE(rain, nullptr);
    // The hero still holds the effect after the first Stop(), so the second call reaches the same
    // object.
    rain->Stop();
    rain->Stop();
    EXPECT_FALSE(rain->IsPlaying());
    // The hero lets go of a stopped rain when it next advances; the object is gone from the world
    // after the following step. The local pointer must not be used from here on.
    hero.AdvanceCombat(1.0f);
    EXPECT_EQ(hero.ActiveArrowRainVisual(), nullptr);
    Step();
    EXPECT_EQ(World::Get().FindFirst<PhantomArrowRainVfx>(), nullptr);
}

TEST_F(HeroSkillEffectsTest, TheArrowRainKeepsItsLimitsWhenLoaded)
{
    // Writes 30 arrows as JSON, all at the centre, numbered "00" to "29". The doubled braces are
    // fmt's way to print a single one, and the comma goes before each entry but the first.
    // MaxArrows must stay below 30 for the cut to be tested.
    const std::string arrows = [] {
        std::string list;
        for (int index = 0; index < 30; ++index)
            list += fmt::format(R"({}{{"i": "{:02}", "ground": [0, 0]}})", index == 0 ? "" : ",", index);
        return list;
    }();
    // Puts two bad values in one file, too many arrows and a radius of 0, which loading has to
    // bring back within limits.
    files.Put(std::string(ArrowRainFile), R"({"include": "VFX/HeroSkills/ArrowRain#ArrowRain", "with": {"arrows": [)" +
                                              arrows +
                                              R"(]}, "components": {"PhantomArrowRainVfx": {"authoredRadius": 0}}})");
    Start();
    SpawnDummy({1.0f, 0.0f});
    HeroUnit& hero = Cast(HeroType::PhantomArcher);
    auto& rain = *World::Get().FindFirst<PhantomArrowRainVfx>();
    EXPECT_FLOAT_EQ(rain.authoredRadius, PhantomArrowRainVfx::MinRadius);
    EXPECT_EQ(std::ssize(rain.arrows), PhantomArrowRainVfx::MaxArrows);
    // Just past the first landing at 0.6 seconds, so the ripples have been thrown.
    hero.AdvanceCombat(0.7f);
    // A radius of 0 used as a divisor would give a scale that is not finite.
    EXPECT_TRUE(std::isfinite(rain.boundary->Object().LocalScale().x));
    EXPECT_EQ(rain.impactRipples->ParticleCount(), PhantomArrowRainVfx::MaxArrows);
}

TEST_F(HeroSkillEffectsTest, EachSkillWithATemplateShowsItAndEndsIt)
{
    using enum HeroActiveKind;
    Start();
    for (const HeroActiveKind skill : {RicochetStorm, SwordSoulAwakening, FlameStorm, FrostNova, Thunderfall})
    {
        SCOPED_TRACE(HeroSkillVfxPlayer::GetPrefabName(skill));
        const Template* prefab = HeroSkillVfxPlayer::LoadPrefab(skill);
        ASSERT_NE(prefab, nullptr);
        ASSERT_NE(prefab->Get<HeroSkillVfxLifetime>(), nullptr);
        EXPECT_NE(prefab->Root().GetInChildren<ParticleSystem>(Search::IncludeInactive), nullptr);
        EXPECT_TRUE(HeroSkillVfxPlayer::Play(skill, nullptr, {1.0f, 2.0f, 0.0f}));
        // The lifetime comes from the template and not from the played copy, which is destroyed
        // during this step. The extra 0.1 seconds takes the step past its end.
        StepSeconds(prefab->Get<HeroSkillVfxLifetime>()->lifetime + 0.1f);
        EXPECT_EQ(World::Get().FindFirst<HeroSkillVfxLifetime>(), nullptr);
    }
    // These kinds have no template for Play() to show, and it answers false instead of failing.
    for (const HeroActiveKind skill : {PhantomStorm, BladeStorm, FlowingSlash})
        EXPECT_FALSE(HeroSkillVfxPlayer::Play(skill, nullptr, {}));
}

TEST_F(HeroSkillEffectsTest, ASkillProjectileDealsItsDamageWhetherOrNotItHasALook)
{
    using enum HeroActiveKind;
    Start();
    // Stands halfway along the path from 0 to 6, so both shots pass through it.
    EnemyUnit& target = SpawnDummy({3.0f, 0.0f});
    HeroUnit& hero = Bystander();
    const float health = target.currentHp;

    // The snipe looks like its flight; a kind without a template flies bare.
    for (const auto& [skill, looks] : {std::pair{PiercingSnipe, true}, std::pair{BladeStorm, false}})
    {
        // The result tells whether the shot has a look, not whether it flies: false for
        // BladeStorm, whose shot is found below all the same.
        EXPECT_EQ(HeroSkillVfxPlayer::PlayProjectile(skill, {}, {6.0f, 0.0f, 0.0f}, 18.0f, &hero, 10.0f, 0.5f,
                                                     std::nullopt, false),
                  looks);
    }
    std::vector<std::string> names;
    for (const HeroSkillProjectileVfx* shot : World::Get().FindAll<HeroSkillProjectileVfx>())
        names.emplace_back(shot->Object().Name());
    EXPECT_THAT(names, UnorderedElementsAre("VeraPiercingProjectile", "BladeStormProjectile"));
    StepSeconds(1.0f);
    // Two shots of 10 each make 20, so the bare one deals as much as the one with a look.
    EXPECT_FLOAT_EQ(health - target.currentHp, 20.0f);
}

TEST_F(HeroSkillEffectsTest, TheAwakeningFollowsItsHeroAndTheSwordWaveIsScaledByItsRadius)
{
    Start();
    HeroUnit& hero = Bystander();
    // With a parent given, the position of 5, 5 is not used: the effect sits at the parent's
    // origin and moves with it.
    ASSERT_TRUE(HeroSkillVfxPlayer::Play(HeroActiveKind::SwordSoulAwakening, &hero.Object(), {5.0f, 5.0f, 0.0f}));
    const SceneObject& awakening = World::Get().FindFirst<HeroSkillVfxLifetime>()->Object();
    EXPECT_EQ(awakening.Parent(), &hero.Object());
    EXPECT_EQ(awakening.LocalPosition(), Vec3());

    // A radius of 0 is raised to a scale of 0.1, so the wave never vanishes; 2.5 is used as it is.
    for (const auto& [radius, scale] : {std::pair{0.0f, 0.1f}, {2.5f, 2.5f}})
    {
        ASSERT_TRUE(HeroSkillVfxPlayer::PlaySwordWave({}, radius));
        SceneObject* wave = nullptr;
        for (HeroSkillVfxLifetime* each : World::Get().FindAll<HeroSkillVfxLifetime>())
        {
            // The awakening is left out because it has a parent, and the wave of the pass before
            // because it is destroyed; no step runs in between to clear it away.
            if (each->Object().Parent() == nullptr && !each->Object().IsDestroyed())
                wave = &each->Object();
        }
        ASSERT_NE(wave, nullptr);
        EXPECT_FLOAT_EQ(wave->LocalScale().x, scale);
        wave->Destroy();
    }
}

TEST_F(HeroSkillEffectsTest, StrikesAlternateTheirHandAndTheSixthIsTheFinisher)
{
    Start();
    HeroUnit& hero = Bystander({}, HeroType::Earthshaker);
    const int context = Battle().ActiveCombatContextId();
    std::vector<std::string> names;
    // Indexes count from 0 and names from 1, so 5 is the sixth strike. Index 7 gets the finisher's
    // cross and longer time as well.
    for (const int index : {0, 1, 5, 7})
        FlowingKnightSlashVfx::Play(hero, hero.Position() + Vec3(1.0f, 0.0f, 0.0f), index, false, context);
    // The chase flag outweighs the index: this has index 0 but its own name and the shortest time,
    // 0.23 seconds.
    FlowingKnightSlashVfx::Play(hero, hero.Position(), 0, true, context);
    std::vector<float> lifetimes;
    std::vector<bool> crosses;
    for (const FlowingKnightSlashVfx* slash : World::Get().FindAll<FlowingKnightSlashVfx>())
    {
        names.push_back(slash->Object().Name());
        lifetimes.push_back(slash->Lifetime());
        crosses.push_back(slash->cross->IsEnabled());
    }
    EXPECT_THAT(names, ElementsAre("Knight_FlowingSlash_1", "Knight_FlowingSlash_2", "Knight_FlowingSlash_6",
                                   "Knight_FlowingSlash_8", "Knight_LightChase"));
    EXPECT_THAT(lifetimes, ElementsAre(FloatEq(0.24f), FloatEq(0.24f), FloatEq(0.34f), FloatEq(0.34f), FloatEq(0.23f)));
    EXPECT_THAT(crosses, ElementsAre(false, false, true, true, false));

    // After 0.3 seconds the strikes of 0.24 and the chase of 0.23 are over, and the two finishers
    // of 0.34 remain.
    FlowingKnightSlashVfx::AdvanceFor(hero, 0.3f);
    EXPECT_EQ(FlowingKnightSlashVfx::ActiveCount(), 2);
    Battle().ToggleBattlePause();
    // In a pause even a full second leaves both finishers as they were; the same call after it
    // ends them.
    FlowingKnightSlashVfx::AdvanceFor(hero, 1.0f);
    EXPECT_EQ(FlowingKnightSlashVfx::ActiveCount(), 2);
    Battle().ToggleBattlePause();
    FlowingKnightSlashVfx::AdvanceFor(hero, 1.0f);
    EXPECT_EQ(FlowingKnightSlashVfx::ActiveCount(), 0);
}

TEST_F(HeroSkillEffectsTest, APlainEffectWithoutItsArtShowsNothingAndIsToldOnceNotAtEveryHit)
{
    files.Remove("Art/slash.picture");
    Start();
    // Counted after Start(), so that sprites the run itself makes don't hide one added by a slash.
    const size_t sprites = World::Get().FindAll<SpriteRenderer>().size();
    for (int hit = 0; hit < 3; ++hit)
        VisualEffects::Slash({}, 1.0f);
    EXPECT_EQ(World::Get().FindAll<SpriteRenderer>().size(), sprites);
    EXPECT_EQ(log.Count("[KPX] Missing art: slash"), 1u);
}

TEST_F(HeroSkillEffectsTest, ASpriteProjectileHoldsInAPauseAndArrivesWhereItWasSent)
{
    Start();
    // Start and end are the same point, so the projectile arrives within one step, and explode
    // leaves an impact behind.
    VisualEffects::Projectile({.from = {}, .to = {}, .explode = true});
    ASSERT_NE(World::Get().FindFirst<ProjectileVisual>(), nullptr);
    Step();
    EXPECT_EQ(World::Get().FindFirst<ProjectileVisual>(), nullptr);
    EXPECT_NE(World::Get().FindFirst<RangedProjectileVfx>(), nullptr);

    Battle().ToggleBattlePause();
    VisualEffects::Projectile({.from = {}, .to = {5.0f, 0.0f, 0.0f}});
    // Held at its start through a second of pause, then finished within 0.6 seconds of play, so
    // the paused time wasn't counted.
    StepSeconds(1.0f);
    EXPECT_EQ(World::Get().FindFirst<ProjectileVisual>()->Object().Position(), Vec3());
    Battle().ToggleBattlePause();
    StepSeconds(0.6f);
    EXPECT_EQ(World::Get().FindFirst<ProjectileVisual>(), nullptr);
}

} // namespace
} // namespace Keepstone
