/*
 * Builds a background strip and a fill strip under the owner, then resizes the fill as health
 * changes. Create must come first: it stores the fill's full scale and width, from which Show
 * derives each later state.
 */
#include "Game/Enemies/EnemyHealthBar.h"

#include "Art/ArtAssets.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"

namespace Keepstone
{
namespace
{

struct BarLayout
{
    Vec2 size;
    /// From the top of the figure to the middle of the bar.
    float gap;
};

constexpr BarLayout RegularBar{{2.4f, 0.32f}, 0.20f};
constexpr BarLayout BossBar{{4.0f, 0.36f}, 0.28f};
/// How much smaller the fill is than its background.
constexpr Vec2 FillInset{0.18f, 0.12f};
constexpr float MinSpriteSize = 0.01f;

// Scale is wanted size over own size: a sprite 1.2 wide shown at 2.4 gets 2. A missing sprite
// counts as 1 by 1, and the floor prevents division by zero.
Vec3 ScaleSpriteToSize(const Sprite* sprite, Vec2 size)
{
    const Vec2 own = sprite ? sprite->Bounds().Size() : Vec2(1.0f);
    return {size.x / std::max(own.x, MinSpriteSize), size.y / std::max(own.y, MinSpriteSize), 1.0f};
}

SceneObject& CreateStrip(SceneObject& owner, const char* name, const char* artName, int sortingOrder, Vec2 size,
                         float y)
{
    SceneObject& strip = SceneObject::Create(name, &owner);
    auto& renderer = strip.Add<SpriteRenderer>();
    renderer.sprite = ArtAssets::GetImportedSprite(artName, ArtAssets::Misses::WarnOnce); // Every enemy has a bar.
    renderer.sortingOrder = sortingOrder;
    strip.SetLocalPosition({0.0f, y, 0.0f});
    strip.SetLocalScale(ScaleSpriteToSize(renderer.sprite.get(), size));
    return strip;
}

} // namespace

void EnemyHealthBar::Create(SceneObject& owner, float top, bool isBoss)
{
    const BarLayout& layout = isBoss ? BossBar : RegularBar;
    const Vec2 fillSize = layout.size - FillInset;
    healthBarY = top + layout.gap;
    CreateStrip(owner, "HPBarBG", "hp_bg", BackgroundSortingOrder, layout.size, healthBarY);
    hpFill = CreateStrip(owner, "HPBarFill", "hp_fill", FillSortingOrder, fillSize, healthBarY);
    hpFillFullScale = hpFill->LocalScale();
    hpFillFullWidth = fillSize.x;
    shownRatio = 1.0f;
}

void EnemyHealthBar::Show(float healthRatio)
{
    const float ratio = Clamp01(healthRatio);
    // Without a fill the ratio is not recorded, so a call before Create leaves no trace.
    if (ratio == shownRatio || !hpFill)
        return;
    shownRatio = ratio;
    hpFill->SetLocalScale({ratio * hpFillFullScale.x, hpFillFullScale.y, 1.0f});
    // Scaling works about the middle, so the fill moves left by half the lost width. A regular
    // fill is 2.22 wide; at ratio 0.5 it moves to -0.555, and its left edge stays at -1.11.
    hpFill->SetLocalPosition({(ratio - 1.0f) * hpFillFullWidth / 2.0f, healthBarY, 0.0f});
}

} // namespace Keepstone
