// A missing asset is a silent none at run time, so a misspelt or forgotten picture would only show on screen.
#include "App/GameSetup.h"
#include "Art/ArtAssets.h"
#include "Art/EnemyAnimationLibrary.h"
#include "Art/HeroAnimationLibrary.h"
#include "Core/Data/EquipmentIds.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Tilemap.h"
#include "Engine/Scene/Template.h"
#include "Support/BattleTest.h"
#include "UI/Kit/DeploymentPortraitLayout.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <span>

namespace Keepstone
{
namespace
{

using ShippedPictures = BattleTest;

// Gives paths in the form LoadAsset takes: relative to the resource folder, with forward slashes
// and no extension. A sprite file slot in the folder Art becomes "Art/slot". The order is whatever
// the directory walk yields, so callers must not rely on it.
std::vector<std::string> BakedPicturePaths()
{
    const std::filesystem::path root = ResourceFolder::DefaultPath();
    std::vector<std::string> paths;
    for (const auto& file : std::filesystem::recursive_directory_iterator(root))
    {
        if (file.path().extension() == Sprite::Extension)
            paths.push_back(file.path().lexically_relative(root).replace_extension().generic_string());
    }
    return paths;
}

// Covers whatever sprite files are in the folder, so a new picture is checked without being
// listed. It can't notice one that was left out; EveryShippedPictureAndRecordLoads does that from
// a fixed list.
TEST_F(ShippedPictures, EveryPictureLoadsAndItsPageDecodes)
{
    std::set<const TexturePage*> pages;
    for (const std::string& path : BakedPicturePaths())
    {
        const auto sprite = LoadAsset<Sprite>(path);
        ASSERT_TRUE(sprite) << path;
        EXPECT_GT(sprite->Quad().area.width * sprite->Quad().area.height, 0.0f) << path;
        // Many sprites can share a page, and the set keeps each page once, so it is decoded and
        // compared a single time.
        pages.insert(&sprite->Page());
    }

    // An empty folder would pass the loop above without checking anything.
    ASSERT_FALSE(pages.empty());
    for (const TexturePage* page : pages)
        EXPECT_EQ(page->Pixels().size, page->Size());
}

/// Every "Art/" and "UI/EquipmentIcons/" path that the shipped game must hold. The goblin legion's visuals belong to
/// the effects and are checked with them.
std::vector<std::string> ShippedPicturePaths()
{
    constexpr std::string_view Fallbacks[] = {"hero_medusa",  "hero_knight", "hero_fire",  "enemy_grunt",
                                              "enemy_runner", "enemy_tank",  "enemy_boss", "RerovivavBrute"};
    constexpr std::string_view Markers[] = {"slot", "hp_bg", "hp_fill", "GoldCoin/GoldCoinSpin"};
    constexpr std::string_view Attacks[] = {"projectile", "fireball", "explosion", "slash"};
    constexpr std::string_view Interface[] = {"ui_button", "ui_button_hover", "ui_panel"};
    // Pairs a folder with a list of names. The spans point at the arrays above and at
    // EquipmentIds, which is enough because the paths are built as strings of their own before the
    // function returns.
    const struct
    {
        std::string folder;
        std::span<const std::string_view> names;
    } families[] = {
        {"Art/", Fallbacks},
        {"Art/", Markers},
        {"Art/", Attacks},
        {"Art/", Interface},
        {"UI/EquipmentIcons/", EquipmentIds::BaseItems},
        {"UI/EquipmentIcons/", EquipmentIds::RegularSynthesizedItems},
        {"UI/EquipmentIcons/", EquipmentIds::Artifacts},
    };
    // Both ends are included, so these stand for 9 idle frames, 1 to 9, and 17 attack frames, 0 to
    // 16.
    const struct
    {
        std::string_view prefix;
        int first;
        int last;
    } numbered[] = {
        {"Art/MedusaAnim/medusa_idle_", 1, 9},
        {"Art/MedusaAnim/medusa_attack_", 0, 16},
    };

    std::vector<std::string> paths;
    for (const auto& [folder, names] : families)
    {
        for (const std::string_view name : names)
            paths.push_back(folder + std::string(name));
    }
    for (const auto& [prefix, first, last] : numbered)
    {
        for (int frame = first; frame <= last; ++frame)
            paths.push_back(std::string(prefix) + std::to_string(frame));
    }
    return paths;
}

TEST_F(ShippedPictures, EveryShippedPictureAndRecordLoads)
{
    const std::vector<std::string> pictures = ShippedPicturePaths();
    // The equipment names come from EquipmentIds, so a list that lost an entry would shorten this
    // test unnoticed. The fixed total catches that, and has to be changed whenever an item is
    // added or removed.
    EXPECT_EQ(std::ranges::count_if(pictures, [](const std::string& path) { return path.starts_with("UI/"); }), 33);
    for (const std::string& path : pictures)
    {
        const auto sprite = LoadAsset<Sprite>(path);
        // Stops the test at the first missing picture, since the next line reads through the
        // sprite.
        ASSERT_TRUE(sprite) << path;
        EXPECT_GT(sprite->Quad().area.width * sprite->Quad().area.height, 0.0f) << path;
    }

    EXPECT_TRUE(LoadAsset<HeroAnimationLibrary>(HeroAnimationLibrary::ResourcePath));
    EXPECT_TRUE(LoadAsset<EnemyAnimationLibrary>(EnemyAnimationLibrary::ResourcePath));
    EXPECT_TRUE(Resources::Get().LoadText("Art/RerovivavBrute/WalkManifest"));
}

TEST_F(ShippedPictures, EveryEnemyWalksInThreeDirectionsWithoutJumping)
{
    // Makes the library read the shipped file again, in case an earlier test left sets in its
    // cache.
    EnemyAnimationLibrary::ResetCache();
    for (const EnemyType type : AllEnemyTypes)
    {
        SCOPED_TRACE(ToString(type));
        const EnemyAnimationSet* walk = EnemyAnimationLibrary::TryGet(type);
        ASSERT_NE(walk, nullptr);
        EXPECT_EQ(walk->FrameCount(), 6);

        // The health bar is placed once, by whichever frame shows first.
        for (const auto* frames : {&walk->rightFrames, &walk->upFrames, &walk->downFrames})
        {
            // Compares with the first right-facing frame across all three directions, so a turn
            // can't shift the bounds any more than a step can.
            for (const Asset<Sprite>& frame : *frames)
                EXPECT_EQ(frame->Bounds(), walk->rightFrames.front()->Bounds()) << frame->Name();
        }
    }
}

TEST_F(ShippedPictures, EveryHeroHasAPortraitAndWholeFramesOfOneHeight)
{
    constexpr float HeroObjectScale = 1.2f;
    for (const HeroType type : AllHeroTypes)
    {
        SCOPED_TRACE(ToString(type));
        EXPECT_TRUE(LoadAsset<Sprite>("UI/Portraits/" + std::string(ToString(type))));
        const HeroAnimationSet* set = HeroAnimationLibrary::TryGet(type);
        ASSERT_NE(set, nullptr);
        // The archer's attack is longer than the others', 17 frames against 10, and its effect
        // comes at frame 12 instead of 4. New artwork with another frame count has to bring these
        // numbers along.
        EXPECT_EQ(set->attackEffectFrameIndex, type == HeroType::PhantomArcher ? 12 : 4);
        EXPECT_EQ(set->attackFrames.size(), type == HeroType::PhantomArcher ? 17u : 10u);

        for (const auto* frames : {&set->idleFrames, &set->attackFrames})
        {
            for (const Asset<Sprite>& frame : *frames)
            {
                ASSERT_TRUE(frame);
                const Rect drawn = frame->Quad().area;
                // The farthest that the drawn part gets from the origin on any side. An area from
                // -0.4 to 0.5 across and from -0.6 to 0.5 upward reaches 0.6. In a frame 1.2 wide
                // that touches the edge, which is taken as a sign that the figure was cropped.
                // Height is held against the width too, so the frames are expected to be square
                // and centred on their pivot.
                const float reach = std::max({-drawn.x, -drawn.y, drawn.x + drawn.width, drawn.y + drawn.height});
                EXPECT_LT(reach, frame->Bounds().width / 2 - 0.001f) << frame->Name() << " is cut off by its frame";
            }
        }

        // The Sword Soul's greatsword hangs below its feet.
        const float standing = type == HeroType::SwordSoul ? 1.6f : 1.3f;
        // The size on the field is the drawn height times both scales. With a visual scale of 1, a
        // figure would have to be drawn about 1.08 units high to stand 1.3.
        const float scale = HeroObjectScale * HeroAnimationLibrary::GetVisualScale(type);
        EXPECT_NEAR(set->idleFrames.front()->Quad().area.height * scale, standing, 0.08f);
    }
}

// Works out where the layout puts the drawn figure in the tray's viewport, then checks that it is
// large enough, isn't cut off and sits near the middle. Changing a hero's first idle frame can
// therefore call for a new layout entry.
TEST_F(ShippedPictures, EveryHeroFillsItsTrayPortrait)
{
    constexpr float LeastFill = 0.88f;
    constexpr float MostOffCentre = 0.06f;
    for (const HeroType type : AllHeroTypes)
    {
        SCOPED_TRACE(ToString(type));
        const std::optional<DeploymentPortraitLayout::Entry> layout = DeploymentPortraitLayout::TryGet(type);
        ASSERT_TRUE(layout);
        const Asset<Sprite> frame = ArtAssets::GetHeroSprite(type);
        ASSERT_TRUE(frame);

        // The figure as a share of the square viewport, from its centre.
        const float toViewport =
            layout->ImageSize / frame->Bounds().width / DeploymentPortraitLayout::SourceViewportSize;
        // The drawn part and not the whole frame, since transparent margins would make a small
        // figure seem to fill the viewport.
        const Rect& drawn = frame->Quad().area;
        // The figure's own distance from the middle of its frame, brought to viewport shares, plus
        // the shift that the layout adds.
        const Vec2 centre = (drawn.Center() - frame->Bounds().Center()) * toViewport +
                            layout->Offset / DeploymentPortraitLayout::SourceViewportSize;
        const Vec2 size = drawn.Size() * toViewport;
        // The longer side decides, so a tall, narrow figure passes on its height alone.
        EXPECT_GE(std::max(size.x, size.y), LeastFill);
        // Half the viewport lies on each side of the centre. A figure 0.9 wide and 0.04 off centre
        // ends at 0.49 and fits; at 0.06 off it would end at 0.51.
        EXPECT_LE(std::max(std::abs(centre.x) + size.x / 2, std::abs(centre.y) + size.y / 2), 1.0f / 2) << "cut off";
        EXPECT_LT(std::max(std::abs(centre.x), std::abs(centre.y)), MostOffCentre);
    }
}

TEST_F(ShippedPictures, TheBattlefieldHasAllOfItsPictures)
{
    StartBattle(); // Registers the scene's components.
    const auto scene = LoadAsset<Template>(BattleScene);
    ASSERT_TRUE(scene);

    // Objects that start out inactive count as well, since they may be shown later in the battle.
    const auto props = scene->Root().GetAllInChildren<SpriteRenderer>(Search::IncludeInactive);
    // Without this, a scene that loaded with no renderers would pass.
    EXPECT_FALSE(props.empty());
    for (const SpriteRenderer* prop : props)
        EXPECT_TRUE(prop->sprite) << prop->Object().Name();

    for (const Tilemap* layer : scene->Root().GetAllInChildren<Tilemap>(Search::IncludeInactive))
    {
        // A symbol on the map can stand for several pictures, and a hole in any of its variants
        // would show only where that variant is used.
        for (const auto& [symbol, variants] : layer->legend)
            EXPECT_EQ(std::ranges::count(variants, nullptr), 0) << layer->Object().Name() << ' ' << symbol;
    }
}

} // namespace
} // namespace Keepstone
