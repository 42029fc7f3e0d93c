/*
 * Checks the spinning gold coin and the hero outline by what they leave on a SpriteRenderer: its
 * sprite or its material. The coin tests work on bare scene objects, while the outline tests start
 * a battle and take heroes from it. Two tests swap or remove a content file before anything asks
 * for it, then count the log lines to see that the failure is reported once.
 */
#include "EffectsBattleTest.h"
#include "Engine/Render/SpriteRenderer.h"
#include "VFX/Units/DetailedHeroOutline.h"
#include "VFX/Units/GoldCoinAnimation.h"

namespace Keepstone
{
namespace
{

class UnitTreatmentsTest : public EffectsBattleTest
{
public:
    // The cache is static and outlives a test, so it is emptied for each one; otherwise a coin
    // loaded earlier could hide the replaced picture.
    UnitTreatmentsTest() { GoldCoinAnimation::ResetCache(); }

    static SpriteRenderer& NewRenderer() { return SceneObject::Create("Coin").Add<SpriteRenderer>(); }
};

TEST_F(UnitTreatmentsTest, ACoinTurnsWithTheGroundItCovers)
{
    // The expected frames fit a cycle of eight: -3 wraps to 5, and 10 to 2, with movement along z
    // adding nothing. A step of (0.3, 0.4) is 0.5 long, a quarter of a second at speed 2, and
    // takes 7 two frames on, round to 1.
    const struct
    {
        const char* name;
        float speed;
        int seed;
        Vec3 movement;
        int frame;
    } cases[] = {
        {"a negative seed", 1.0f, -3, {}, 5},
        {"movement in depth", 1.0f, 10, {0.0f, 0.0f, 5.0f}, 2},
        {"a quarter of a second's walk", 2.0f, 7, {0.3f, 0.4f, 0.0f}, 1},
        {"no reference speed", 0.0f, 0, {0.0035f, 0.0f, 0.0f}, 3},
    };
    for (const auto& test : cases)
    {
        SpriteRenderer& renderer = NewRenderer();
        GoldCoinAnimation::TryCreate(renderer, test.speed, test.seed)->Tick(test.movement);
        EXPECT_EQ(renderer.sprite->Name(), fmt::format("GoldCoin_Spin_0{}", test.frame)) << test.name;
    }
}

TEST_F(UnitTreatmentsTest, TheEdgeOnCoinHoversAtTheTopOfItsBob)
{
    SpriteRenderer& renderer = NewRenderer();
    ASSERT_TRUE(GoldCoinAnimation::TryCreate(renderer, 1.0f, 2));
    // This frame's ink begins 81 pixels below the top of its cell, and is centred 222 from its left.
    const Sprite& frame = *renderer.sprite;
    EXPECT_NEAR(frame.Bounds().YMax() - 81.0f / frame.PixelsPerUnit(), GoldCoinAnimation::VisualTop, 1e-4f);
    EXPECT_NEAR(frame.Bounds().x + 222.0f / frame.PixelsPerUnit(), 0.0f, 1e-4f);
    // The cell edges fit a pitch of 443.5 pixels rounded down: 887 to 1330 across, 443 to 887
    // upwards, hence the unequal sides.
    EXPECT_EQ(frame.PixelRect(), (Rect{887.0f, 443.0f, 443.0f, 444.0f}));
}

TEST_F(UnitTreatmentsTest, ACoinPictureOfAnotherSizeIsRefusedOnce)
{
    files.Put("Art/GoldCoin/GoldCoinSpin.picture", *files.Read("Art/slash.picture"));
    EXPECT_FALSE(GoldCoinAnimation::TryCreate(NewRenderer(), 1.0f, 0));
    EXPECT_FALSE(GoldCoinAnimation::TryCreate(NewRenderer(), 1.0f, 0));
    EXPECT_EQ(log.Count("[GoldCoin]"), 1u);
}

TEST_F(UnitTreatmentsTest, AnOutlineIsAPrivateMaterialThatComesOffAgain)
{
    Start();
    EXPECT_EQ(Bystander().Object().Get<DetailedHeroOutline>(), nullptr);

    HeroUnit& hero = Bystander({}, HeroType::IceMage);
    SpriteRenderer& renderer = *hero.Object().GetInChildren<SpriteRenderer>();
    // Weak, so that the test does not itself keep the replaced material alive.
    const std::weak_ptr<const Material> first = renderer.material;
    DetailedHeroOutline::Apply(hero, renderer, HeroType::IceMage);
    EXPECT_TRUE(first.expired());
    ASSERT_TRUE(renderer.material);
    EXPECT_EQ(renderer.material->name, "Outline_IceMage");
    EXPECT_EQ(renderer.material->properties.GetFloat("_OutlineStrength"), 0.72f);
    // Each uniform the shader declares must have a value in the material.
    for (const Shader::Property& property : renderer.material->shader->Uniforms())
        EXPECT_TRUE(renderer.material->properties.Has(property.id)) << property.name;

    DetailedHeroOutline::Apply(hero, renderer, HeroType::Vera);
    EXPECT_FALSE(renderer.material);
}

TEST_F(UnitTreatmentsTest, WithoutItsShaderTheOutlineLeavesTheSpriteAlone)
{
    files.Remove("Shaders/Effects/AdaptiveOutline.glsl");
    Start();
    EXPECT_FALSE(Bystander({}, HeroType::RicochetArcher).Object().GetInChildren<SpriteRenderer>()->material);
    EXPECT_EQ(log.Count("[Hero Outline]"), 1u);
}

} // namespace
} // namespace Keepstone
