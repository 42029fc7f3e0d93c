/*
 * Checks how names and unit types turn into pictures: the lookups by name, the animation sets read
 * from JSON, and the pictures used when a set is unusable. Some tests read the shipped files,
 * others put their own JSON over them through the fixture's patched files before the first lookup.
 */
#include "Art/ArtAssets.h"
#include "Art/EnemyAnimationLibrary.h"
#include "Art/HeroAnimationLibrary.h"
#include "Support/TestLog.h"
#include "driver/PatchedFiles.h"

#include <gtest/gtest.h>

namespace Keepstone
{
namespace
{

using namespace ArtAssets;

// The enemy library's cache outlives a test, so it is cleared on both sides; a set read from one
// test's patched files must not reach the next. Resources is declared after the files it is built
// on, and so is destroyed before them.
class ArtLookup : public testing::Test
{
public:
    ArtLookup() { EnemyAnimationLibrary::ResetCache(); }
    ~ArtLookup() override { EnemyAnimationLibrary::ResetCache(); }

    PatchedFiles files;
    Resources resources{files};
};

TEST_F(ArtLookup, ASpriteIsCenteredWhateverItsAuthoredPivotAndMadeOnce)
{
    const Asset<Sprite> sprite = GetSprite("enemy_grunt");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite, GetSprite("enemy_grunt"));
    EXPECT_EQ(sprite->Pivot(), Vec2(0.5f));
    // 200 pixels make one unit.
    EXPECT_EQ(sprite->Bounds().Size(), GetTexture("enemy_grunt")->Bounds().Size() / 200.0f);
    // Guards the pivot check above, which would prove nothing for a picture authored with a
    // centred pivot.
    EXPECT_NE(GetImportedSprite("enemy_grunt")->Pivot(), sprite->Pivot());
}

TEST_F(ArtLookup, AMissingSpriteWarnsEveryTimeAndAMissingTextureNever)
{
    EXPECT_FALSE(GetSprite("nothing"));
    EXPECT_FALSE(GetImportedSprite("nothing"));
    EXPECT_FALSE(GetTexture("nothing"));
    // One from each of the two sprite lookups, and none from the texture lookup.
    EXPECT_EQ(TestLog::Current().Count("[KPX] Missing art: nothing"), 2u);
}

TEST_F(ArtLookup, EveryHeroAndEnemyShipsWithItsAnimation)
{
    for (const HeroType type : AllHeroTypes)
    {
        const HeroAnimationSet* set = HeroAnimationLibrary::TryGet(type);
        ASSERT_TRUE(set) << ToString(type);
        EXPECT_EQ(std::ranges::count(set->attackFrames, Asset<Sprite>()), 0) << ToString(type);
        EXPECT_LT(set->attackEffectFrameIndex, std::ssize(set->attackFrames)) << ToString(type);
    }
    for (const EnemyType type : AllEnemyTypes)
        EXPECT_TRUE(EnemyAnimationLibrary::TryGet(type)) << ToString(type);
}

TEST_F(ArtLookup, AHeroShowsTheFirstPresentFrameOfItsFirstValidSet)
{
    // Vera's first set has no attack frames and is passed over. Her second counts as valid
    // although its attack list holds just a null, and its leading null idle frame is skipped in
    // favour of the slot picture.
    files.Put("Art/HeroAnimationLibrary.json", R"({"heroes": [
        {"heroType": "Vera", "idleFrames": ["Art/hp_bg"]},
        {"heroType": "Vera", "idleFrames": [null, "Art/slot"], "attackFrames": [null]},
        {"heroType": "SwordSoul", "idleFrames": [null], "attackFrames": [null]}]})");
    EXPECT_EQ(GetHeroSprite(HeroType::Vera), GetImportedSprite("slot"));
    // A set without one present frame ends at the fallback picture, as does a hero with no set at
    // all, such as the Ice Mage below.
    EXPECT_EQ(GetHeroSprite(HeroType::SwordSoul), GetSprite("hero_knight"));
    EXPECT_EQ(GetHeroSprite(HeroType::IceMage), GetSprite("hero_fire"));
    EXPECT_FALSE(GetHeroSprite(static_cast<HeroType>(9)));
}

TEST_F(ArtLookup, AnEnemySetNeedsAPaceAndThreeCompleteCycles)
{
    // Only the grunt is complete, and it gets by without naming a pace. The elite lacks a down
    // cycle, the tank's down picture doesn't exist, and the shaman's pace is zero.
    files.Put("Art/EnemyAnimationLibrary.json", R"({"enemies": [
        {"enemyType": "Grunt", "rightFrames": ["Art/slot"], "upFrames": ["Art/hp_bg"], "downFrames": ["Art/hp_fill"]},
        {"enemyType": "Elite", "rightFrames": ["Art/slot"], "upFrames": ["Art/slot"]},
        {"enemyType": "Tank", "rightFrames": ["Art/slot"], "upFrames": ["Art/slot"], "downFrames": ["Art/nothing"]},
        {"enemyType": "Shaman", "fps": 0,
         "rightFrames": ["Art/slot"], "upFrames": ["Art/slot"], "downFrames": ["Art/slot"]}]})");
    const EnemyAnimationSet* grunt = EnemyAnimationLibrary::TryGet(EnemyType::Grunt);
    ASSERT_TRUE(grunt);
    EXPECT_EQ(grunt->GetFrame(EnemyAnimationSet::Up, 0), GetImportedSprite("hp_bg"));
    EXPECT_EQ(grunt->GetFrame(EnemyAnimationSet::Down, 0), GetImportedSprite("hp_fill"));
    // A direction number of 3 is answered with the same picture that stands for the grunt when it
    // isn't animated.
    EXPECT_EQ(grunt->GetFrame(3, 0), GetEnemySprite(EnemyType::Grunt));

    // A rejected set falls back to a still picture chosen by type, so the elite borrows the
    // grunt's. The shaman has none to fall back on.
    EXPECT_EQ(GetEnemySprite(EnemyType::Elite), GetImportedSprite("enemy_grunt"));
    EXPECT_EQ(GetEnemySprite(EnemyType::Tank), GetImportedSprite("enemy_tank"));
    EXPECT_FALSE(GetEnemySprite(EnemyType::Shaman));
}

} // namespace
} // namespace Keepstone
