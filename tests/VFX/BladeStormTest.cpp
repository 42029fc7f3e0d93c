/*
 * Tests the sword saint's blade storm from single pieces up to a cast in battle. StormFixture
 * builds a small storm in code, whose clock, widths, turning and sorting are compared with worked
 * numbers, and a table test covers which hits get a flash. The battle tests cast the skill with a
 * real hero and follow the storm and its hit effects out of the shared pool and back. A storm has
 * to be played before it reacts to steps or pulses, and it reports its release through the
 * callback given to Play.
 */
#include "EffectsBattleTest.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Template.h"
#include "Game/Heroes/Skills/HeroSkills.h"
#include "VFX/Skills/SwordSaintBladeStormArcLayer.h"
#include "VFX/Skills/SwordSaintBladeStormHitVfx.h"
#include "VFX/Skills/SwordSaintBladeStormVfx.h"
#include "VFX/Skills/SwordSaintBladeStormVfxPool.h"
#include "VFX/Skills/SwordSaintBladeStormVfxPresenter.h"
#include "VFX/VfxSetup.h"

namespace Keepstone
{
namespace
{

using testing::ElementsAre;
using testing::ElementsAreArray;

/// Frames of a power of two, so that the storm's clock adds up exactly.
constexpr float ExactFrame = 1.0f / 64.0f;

/// A storm made in code: one ground line, one core line, and one layer with a blade, a ribbon and a slash.
class StormFixture
{
public:
    StormFixture()
    {
        SceneObject& visual = SceneObject::Create("Visual", &root);
        SceneObject& arcs = SceneObject::Create("Arcs", &visual);
        // The authored turn is not zero, so that a reset to it can be told from a reset to zero.
        arcs.SetLocalRotation(5.0f);
        SceneObject& glow = SceneObject::Create("CoreGlow", &visual);
        ground = &Line(visual, "Ground", 0.1f, {{1, 0, 0}, {0, 1, 0}});
        core = &Line(glow, "Core", 0.2f, {{0.2f, 0, 0}, {0, 0.2f, 0}});

        SceneObject& layerObject = SceneObject::Create("Layer", &arcs);
        layer = &layerObject.Add<SwordSaintBladeStormArcLayer>();
        // The middle point lies at 80 degrees: the blade is behind the hero until it has turned past 100.
        blade = &Line(layerObject, "Blade", 0.05f, {{1, 0, 0}, DirectionPoint(80.0f), {0, 1, 0}});
        ribbon = &SceneObject::Create("Ribbon", &layerObject).Add<MeshRenderer>();
        // The vertices start empty because the layer works out their positions from uvs1 when it
        // ticks.
        ribbon->mesh.vertices = {{}, {}, {}};
        ribbon->mesh.indices = {0, 1, 2};
        ribbon->mesh.uvs1 = {{0.0f, 0.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 1.0f, 0.2f}, {0.5f, 0.0f, 1.0f, 0.0f}};
        SceneObject& slashes = SceneObject::Create("Slashes", &layerObject);
        slash = &SceneObject::Create("Slash", &slashes).Add<ParticleSystem>();

        layer->ellipseScale = 0.5f;
        layer->bladeSegments = {*blade};
        layer->ribbonMeshes = {*ribbon};
        layer->ribbonRenderers = {*ribbon};
        layer->slashParticles = {*slash};
        storm = &root.Add<SwordSaintBladeStormVfx>();
        // The lists left empty are pieces that this storm does without, so playing it also shows
        // that they are optional.
        storm->Configure(visual, arcs, glow, {*ground}, {}, {*core}, {*layer}, {}, {}, {});
    }

    static Vec3 DirectionPoint(float degrees) { return Vec3(DirectionOf(degrees), 0.0f); }

    static LineRenderer& Line(SceneObject& parent, std::string name, float width, std::vector<Vec3> points)
    {
        LineRenderer& line = SceneObject::Create(std::move(name), &parent).Add<LineRenderer>();
        // The points are relative to the line's own object, so they follow the storm when it is
        // moved, scaled or turned.
        line.useWorldSpace = false;
        line.widthMultiplier = width;
        line.positions = std::move(points);
        return line;
    }

    // Both objects are made by their initialisers, before the constructor body hangs the visuals
    // below root.
    SceneObject& root = SceneObject::Create("Storm");
    SceneObject& owner = SceneObject::Create("Hero");
    // Plain pointers into the scene, set once by the constructor. They own nothing and hold only
    // as long as the tree below root exists.
    LineRenderer* ground;
    LineRenderer* core;
    LineRenderer* blade;
    MeshRenderer* ribbon;
    ParticleSystem* slash;
    SwordSaintBladeStormArcLayer* layer;
    SwordSaintBladeStormVfx* storm;
};

// EngineTest has to stay the first base: bases are constructed in the order they are listed, and
// StormFixture creates scene objects as soon as its members are initialised.
class BladeStormTest : public EngineTest, public StormFixture
{
public:
    BladeStormTest() { RegisterVfxComponents(); }
};

TEST_F(BladeStormTest, TheStormGathersSustainsAndFadesOnItsOwnClock)
{
    // The last two columns are shares of the full width. With a duration of 1, the gather fills
    // the first 0.25 seconds and the finish the last 0.25, so 0.125 and 0.875 lie in the middle of
    // each. The core reaches 0.06 + 0.31 = 0.37 half way through the gather and settles at 0.38.
    const struct
    {
        const char* moment;
        float seconds;
        float ground;
        float core;
    } cases[] = {
        {"half way through the gather", 0.125f, 0.5f, 0.06f + 0.62f * 0.5f},
        {"sustaining", 0.5f, 1.0f, 0.38f},
        {"half way through the finish", 0.875f, 0.5f, 0.38f * 0.5f},
        {"over, but still out", 1.5f, 0.0f, 0.0f},
    };
    int released = 0;
    owner.SetPosition({3, 4, 0});
    // The radius of 2 becomes the scale of the visual, while the storm's root moves to its owner.
    storm->Play(&owner, 2.0f, 1.0f, [&](SwordSaintBladeStormVfx&) { ++released; });
    EXPECT_EQ(root.Position(), Vec3(3, 4, 0));
    EXPECT_EQ(root.FindChild("Visual")->LocalScale(), Vec3(2.0f));

    float stepped = 0.0f;
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.moment);
        // The table holds moments since the start, so each case steps only the difference. Each
        // difference is a whole number of exact frames, 0.125 being 8 of them, which lets the
        // elapsed time be compared so closely.
        StepSeconds(test.seconds - stepped, ExactFrame);
        stepped = test.seconds;
        EXPECT_FLOAT_EQ(storm->Elapsed(), test.seconds);
        // The width is the authored width times the radius times the share: half way through the
        // gather the ground line is 0.1 * 2 * 0.5 = 0.1 wide.
        EXPECT_NEAR(ground->widthMultiplier, 0.1f * 2.0f * test.ground, 1e-5f);
        EXPECT_NEAR(core->widthMultiplier, 0.2f * 2.0f * test.core, 1e-5f);
        EXPECT_EQ(ground->IsEnabled(), test.ground > 0.015f);
    }
    // Half a second past its duration the storm is invisible but still out, since reaching the end
    // does not release it.
    EXPECT_TRUE(storm->IsPlaying());
    EXPECT_TRUE(storm->IsFinishing());
    EXPECT_EQ(released, 0);

    // The second stop must do nothing: a second release would hand the same storm back twice.
    storm->StopAndReturnToPool();
    storm->StopAndReturnToPool();
    EXPECT_EQ(released, 1);
}

TEST_F(BladeStormTest, ShortStormsLastHalfASecondAndALostOwnerEndsThem)
{
    int released = 0;
    // Both values lie below their limits: the radius of 0 is raised to 0.1 and the duration of
    // 0.25 to 0.5.
    storm->Play(&owner, 0.0f, 0.25f, [&](SwordSaintBladeStormVfx&) { ++released; });
    EXPECT_EQ(storm->Duration(), 0.5f);
    EXPECT_EQ(storm->Radius(), 0.1f);

    // No one stops this storm. It notices on its next step that its owner is gone and releases
    // itself.
    owner.Destroy();
    Step();
    EXPECT_FALSE(storm->IsPlaying());
    EXPECT_EQ(released, 1);
}

TEST_F(BladeStormTest, PulsesKickTheBladesAndEveryPlayStartsFromTheAuthoredTurn)
{
    SceneObject& arcs = *root.FindInTree("Arcs");
    // The second round plays the storm again without stopping it, after the first has left the
    // arcs at 14 degrees. They still have to start from 5.
    for (int play = 0; play < 2; ++play)
    {
        storm->Play(&owner, 1.0f, 3.0f, {});
        EXPECT_FLOAT_EQ(arcs.LocalRotation(), 5.0f);
        std::vector<float> turns;
        for (int pulse = 0; pulse < 3; ++pulse)
        {
            storm->PlayDamagePulse(pulse);
            turns.push_back(arcs.LocalRotation());
        }
        // Starting from 5, the kicks are +13, -17 and +13, which gives 18, 1 and 14.
        EXPECT_THAT(turns, ElementsAre(18.0f, 1.0f, 14.0f));
    }

    EXPECT_EQ(storm->PulseBoost(), 1.0f);
    // The boost falls evenly from 1 to 0 within 0.2 seconds. After 8 frames, or 0.125 seconds,
    // 0.375 is left. Another 5 frames make 0.203125 seconds, just past the end, where it has to be
    // exactly 0 and not negative.
    StepSeconds(0.125f, ExactFrame);
    EXPECT_NEAR(storm->PulseBoost(), 1.0f - 0.125f / 0.2f, 1e-5f);
    StepSeconds(0.078125f, ExactFrame);
    EXPECT_EQ(storm->PulseBoost(), 0.0f);

    storm->StopAndReturnToPool();
    // A pulse that arrives after the storm has been given back is ignored.
    storm->PlayDamagePulse(0);
    EXPECT_EQ(storm->PulseBoost(), 0.0f);
}

TEST_F(BladeStormTest, BladesRibbonsAndSlashesTurnAndSwapSidesAsTheyComeRound)
{
    storm->Play(&owner, 1.0f, 3.0f, {});
    // Pieces behind the hero sort at 7 and those in front at 20, with a slash 3 above that. The
    // middle of the blade is at 80 degrees plus the phase: 110 gives 190, which is in front, and
    // 300 gives 380, which is 20 again and behind. The ribbon lies nearer to angle 0, so it
    // changes sides later: it is still behind at 110 and still in front at 300.
    const struct
    {
        float phase;
        int bladeOrder;
        int ribbonOrder;
        int slashOrder;
    } cases[] = {
        {0.0f, 7, 7, 10}, {90.0f, 7, 7, 10}, {110.0f, 20, 7, 10}, {200.0f, 20, 20, 23}, {300.0f, 7, 20, 23},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.phase);
        layer->rotationSpeed = 1.0f;
        // The step is the gap between the present phase and the wanted one. With a rotation speed
        // of 1 the layer lands on the table's phase, whatever the case before left.
        layer->Tick(1.0f, test.phase - layer->PhaseDegrees(), 1.0f, false, 1.0f);
        EXPECT_NEAR(layer->PhaseDegrees(), test.phase, 1e-3f);
        EXPECT_EQ(blade->sortingOrder, test.bladeOrder);
        EXPECT_EQ(ribbon->sortingOrder, test.ribbonOrder);
        EXPECT_EQ(slash->sortingOrder, test.slashOrder);
        EXPECT_NEAR(root.FindInTree("Slashes")->LocalRotation(), test.phase, 1e-3f);
        // The first point was authored at angle 0, so its angle now equals the phase. The layer
        // rewrites the points themselves, and they stay on the unit circle although the ellipse is
        // flattened.
        const Vec2 tip(blade->positions.front());
        EXPECT_NEAR(tip.x, std::cos(test.phase * DegreesToRadians), 1e-5f);
        EXPECT_NEAR(tip.y, std::sin(test.phase * DegreesToRadians), 1e-5f);
    }

    // On the ellipse of radius 1 flattened by a half, and pulled in along its normal by the product of the middle two.
    layer->Tick(1.0f, -layer->PhaseDegrees(), 1.0f, false, 1.0f);
    // The first number of each uvs1 entry is an angle in radians, so the third vertex, at 0.5,
    // gets a height of 0.5 * sin(0.5). The second shares angle 0 with the first but is pulled in
    // by 0.2, from 1 to 0.8.
    const std::vector<Vec3>& vertices = ribbon->mesh.vertices;
    EXPECT_NEAR(vertices[0].x, 1.0f, 1e-5f);
    EXPECT_NEAR(vertices[1].x, 0.8f, 1e-5f);
    EXPECT_NEAR(vertices[2].y, 0.5f * std::sin(0.5f), 1e-5f);
    EXPECT_TRUE(ribbon->mesh.name.ends_with(SwordSaintBladeStormArcLayer::RuntimeMeshSuffix));
}

TEST_F(BladeStormTest, ALayerFadesItsPiecesAndHidesThemWhenAlmostGone)
{
    storm->Play(&owner, 2.0f, 3.0f, {});
    // A visibility of 0.5 halves the blade's width, to 0.05 * 2 * 0.5 = 0.05, but acts on the
    // ribbon through its alpha.
    layer->Tick(1.0f, 0.0f, 0.5f, false, 1.0f);
    EXPECT_NEAR(blade->widthMultiplier, 0.05f * 2.0f * 0.5f, 1e-6f);
    EXPECT_NEAR(ribbon->properties.GetColor("_Color").a, 0.5f, 1e-6f);
    EXPECT_TRUE(blade->IsEnabled() && ribbon->IsEnabled());

    // At 0.01 the pieces are switched off instead of being drawn almost invisibly.
    layer->Tick(1.0f, 0.0f, 0.01f, false, 1.0f);
    EXPECT_FALSE(blade->IsEnabled() || ribbon->IsEnabled());
}

TEST_F(BladeStormTest, LoadedLayersAndHitsKeepTheLimitsOfTheirSetters)
{
    // These numbers lie outside what the layer accepts. Loading has to correct them just as the
    // setters would: an interval of 0 becomes 0.2, negative times become 0, an ellipse scale of 5
    // becomes 1, and a front order of 8 over a back order of 7 becomes 10.
    files.Put("Test/Storm.json", R"({
        "name": "Storm",
        "components": {
            "SwordSaintBladeStormArcLayer": {
                "replayInterval": 0, "replayPhase": -1, "revealDelay": -2, "ellipseScale": 5,
                "backSortingOrder": 7, "frontSortingOrder": 8
            },
            "SwordSaintBladeStormHitVfx": { "maximumLifetime": 0 }
        }
    })");
    const Asset<Template> loaded = LoadAsset<Template>("Test/Storm");
    const SwordSaintBladeStormArcLayer& loadedLayer = *loaded->Get<SwordSaintBladeStormArcLayer>();
    EXPECT_EQ(loadedLayer.replayInterval, 0.2f);
    EXPECT_EQ(loadedLayer.replayPhase, 0.0f);
    EXPECT_EQ(loadedLayer.revealDelay, 0.0f);
    EXPECT_EQ(loadedLayer.ellipseScale, 1.0f);
    EXPECT_EQ(loadedLayer.frontSortingOrder, 10);
    EXPECT_EQ(loaded->Get<SwordSaintBladeStormHitVfx>()->maximumLifetime, 0.1f);
}

TEST(BladeStormHitIndices, TheFirstAndLastHitsAlwaysFlashAndTheRestSpreadEvenly)
{
    // Up to 16 hits are taken as they are. For 20 hits, slot i takes 19 * i / 15 rounded: slot 1
    // gives 1.27 and so 1, slot 2 gives 2.53 and so 3, and slot 15 gives 19. Hits 2, 7, 12 and 17
    // are left out.
    const struct
    {
        int hits;
        std::vector<int> flashed;
    } cases[] = {
        {0, {}},
        {1, {0}},
        {2, {0, 1}},
        {16, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {20, {0, 1, 3, 4, 5, 6, 8, 9, 10, 11, 13, 14, 15, 16, 18, 19}},
    };
    for (const auto& test : cases)
    {
        std::array<int, SwordSaintBladeStormVfxPresenter::MaxHitEffectsPerPulse> indices{};
        const int count = SwordSaintBladeStormVfxPresenter::PickHitIndices(test.hits, indices);
        // Only the first count entries are filled in; the zeros behind them are not hits.
        EXPECT_THAT(std::span(indices).first(static_cast<size_t>(count)), ElementsAreArray(test.flashed)) << test.hits;
    }
}

class BladeStormBattleTest : public EffectsBattleTest
{
public:
    // The instance is used without a null check, so the tests call this only after a cast or a
    // Warmup.
    static SwordSaintBladeStormVfxPool& Pool() { return *SwordSaintBladeStormVfxPool::Instance(); }

    /// With an enemy in its reach, which a cast needs.
    static HeroUnit& CastStorm(Vec2 at = {})
    {
        SpawnDummy(at + Vec2(1.0f, 0.0f));
        HeroUnit& hero = DeployHero(HeroType::SwordSaint, at);
        hero.currentMana = hero.MaxMana();
        // This is EXPECT because a fatal ASSERT can only stand in a function that returns void.
        EXPECT_TRUE(hero.Skills().TryCastActiveSkill(false));
        return hero;
    }
};

TEST_F(BladeStormBattleTest, AChannelShowsOneStormWithHitsAndGivesItBackAtTheEnd)
{
    GameManager& run = Start();
    // The ring of 20 dummies and the one from CastStorm are more enemies than a pulse may flash,
    // so one pulse uses up the whole stock of hit effects.
    for (int index = 0; index < 20; ++index)
        SpawnDummy(Vec2(DirectionOf(18.0f * index)) * 1.5f);
    HeroUnit& hero = CastStorm();
    const auto* presenter = hero.Object().Get<SwordSaintBladeStormVfxPresenter>();
    ASSERT_NE(presenter, nullptr);
    const SwordSaintBladeStormVfx* storm = presenter->ActiveStorm();
    ASSERT_NE(storm, nullptr);
    EXPECT_EQ(SwordSaintBladeStormVfxPool::ActiveStormCount(), 1);
    EXPECT_EQ(Pool().IdleHitCount(), SwordSaintBladeStormVfxPresenter::MaxHitEffectsPerPulse);

    // The boost leaves zero only when a pulse lands, which makes it the sign of the first damage.
    ASSERT_TRUE(StepUntil([&] { return storm->PulseBoost() > 0.0f; }, 2.0f));
    EXPECT_EQ(Pool().IdleHitCount(), 0);
    StepSeconds(0.05f);
    // The storm runs on combat time, so a second spent in the pause must not change its clock at
    // all.
    const float held = storm->Elapsed();
    run.ToggleBattlePause();
    StepSeconds(1.0f);
    EXPECT_EQ(storm->Elapsed(), held);
    run.ToggleBattlePause();

    ASSERT_TRUE(StepUntil([&] { return !hero.IsCastingBladeStorm(); }, 5.0f));
    EXPECT_EQ(presenter->ActiveStorm(), nullptr);
    EXPECT_EQ(SwordSaintBladeStormVfxPool::ActiveStormCount(), 0);
    // The storm goes back as soon as the channel ends, but hits already flashing play out first
    // and return a little later.
    StepSeconds(1.2f);
    EXPECT_EQ(Pool().IdleHitCount(), SwordSaintBladeStormVfxPresenter::MaxHitEffectsPerPulse);
}

TEST_F(BladeStormBattleTest, TheSoundHearsTheSameChannelAndLetsGoOfItInTheEndsDispatch)
{
    StartOpenField({.effects = true, .audio = true, .interface = false});
    HeroUnit& hero = CastStorm();
    int ends = 0;
    const Subscription counted = hero.BladeStormEnded.Subscribe([&](const BladeStormEndedEvent&) { ++ends; });
    // The three subscribers are the presenter, the sound and the counter of this test.
    EXPECT_EQ(hero.BladeStormEnded.SubscriberCount(), 3u);
    ASSERT_TRUE(StepUntil([&] { return !hero.IsCastingBladeStorm(); }, 5.0f));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(SwordSaintBladeStormVfxPool::ActiveStormCount(), 0);

    // The sound follows the next channel afresh; the presenter is still bound.
    hero.currentMana = hero.MaxMana();
    ASSERT_TRUE(hero.Skills().TryCastActiveSkill(false));
    // The sound left during the end event and joined again for this cast. Had it stayed
    // subscribed, there would be four now.
    EXPECT_EQ(hero.BladeStormEnded.SubscriberCount(), 3u);
    EXPECT_EQ(SwordSaintBladeStormVfxPool::ActiveStormCount(), 1);
}

TEST_F(BladeStormBattleTest, TwoSwordSaintsShareOneWarmPoolAndASoldOneTakesNothingWithIt)
{
    Start();
    HeroUnit& first = CastStorm({-3.0f, 0.0f});
    CastStorm({3.0f, 0.0f});
    EXPECT_TRUE(Pool().IsPrewarmed());
    // The second hero finds the pool already warm. Warming it again would have doubled the idle
    // hits.
    EXPECT_EQ(Pool().IdleHitCount(), SwordSaintBladeStormVfxPresenter::MaxHitEffectsPerPulse);
    EXPECT_EQ(SwordSaintBladeStormVfxPool::ActiveStormCount(), 2);

    // The storm does not belong to the hero's object: when the hero goes, its storm returns to the
    // idle ones and the other hero's plays on.
    first.Object().Destroy();
    Step();
    EXPECT_EQ(SwordSaintBladeStormVfxPool::ActiveStormCount(), 1);
    EXPECT_EQ(Pool().IdleStormCount(), 1);
}

TEST_F(BladeStormBattleTest, ATemplateWithoutItsComponentIsMissingAndSaidSoOnce)
{
    // This template loads but lacks the storm component, which counts as missing. Both casts fail
    // to show a storm, only the first says so, and the hit effects are warmed all the same.
    files.Put("VFX/HeroSkills/VFX_SwordSaint_BladeStorm.json", R"({ "name": "Empty" })");
    log.ExpectError("[BladeStorm VFX] Missing Resources/VFX/HeroSkills/VFX_SwordSaint_BladeStorm.prefab.");
    Start();
    CastStorm({-3.0f, 0.0f});
    HeroUnit& second = CastStorm({3.0f, 0.0f});
    EXPECT_EQ(second.Object().Get<SwordSaintBladeStormVfxPresenter>()->ActiveStorm(), nullptr);
    EXPECT_EQ(log.Count("[BladeStorm VFX]"), 1u);
    EXPECT_EQ(Pool().IdleHitCount(), SwordSaintBladeStormVfxPresenter::MaxHitEffectsPerPulse);
}

TEST_F(BladeStormBattleTest, AHitGoesBackWhenItsParticlesAreDoneButNotBeforeItsFirstFrames)
{
    Start();
    SwordSaintBladeStormVfxPool::Warmup(1);
    SwordSaintBladeStormVfxPool::PlayHit({1.0f, 1.0f, 0.0f});
    SwordSaintBladeStormHitVfx* hit = World::Get().FindFirst<SwordSaintBladeStormHitVfx>();
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->Object().Position(), Vec3(1.0f, 1.0f, 0.0f));
    // Without particles the hit would look finished at once. It still has to be playing after 0.05
    // seconds and to be back in the pool by about 0.09, so a short minimum time guards its first
    // frames.
    for (ParticleSystem* system : hit->Object().GetAllInChildren<ParticleSystem>())
        system->Clear();
    StepSeconds(0.05f, ExactFrame);
    EXPECT_TRUE(hit->IsPlaying());
    StepSeconds(0.04f, ExactFrame);
    EXPECT_FALSE(hit->IsPlaying());
    EXPECT_EQ(Pool().IdleHitCount(), 1);
}

} // namespace
} // namespace Keepstone
