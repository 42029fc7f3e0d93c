/*
 * Places a sprite in the world by its object's transform. Bounds, visibility test and drawing
 * share SpriteToWorld, so they agree on flips.
 */
#include "Engine/Render/SpriteRenderer.h"

#include "Engine/Render/DrawList.h"
#include "Engine/Scene/SceneObject.h"

namespace Keepstone
{

Rect SpriteRenderer::WorldBounds() const
{
    return SpriteToWorld().TransformRect(sprite ? sprite->Bounds() : Rect{});
}

bool SpriteRenderer::IsVisibleIn(const Rect& view) const
{
    // Draw reads the sprite without a check, so a renderer without one must be turned away here.
    return sprite && color.a > 0.0f && SpriteToWorld().TransformRect(sprite->Quad().area).Overlaps(view);
}

void SpriteRenderer::Draw(DrawList& list) const
{
    const Brush brush = list.Use(&sprite->Page(), material.get(), &properties);
    list.AddQuad(SpriteToWorld(), sprite->Quad(), brush.Shade(color), brush.extra);
}

void SpriteRenderer::Describe(Fields& fields)
{
    Renderer::Describe(fields);
    fields("sprite", sprite);
    fields("color", color);
    fields("flipX", flipX);
    fields("flipY", flipY);
}

Affine SpriteRenderer::SpriteToWorld() const
{
    Affine map = Object().LocalToWorld();
    // Only the axis changes sign, not the origin, so the sprite mirrors around its pivot.
    if (flipX)
        map.xAxis = -map.xAxis;
    if (flipY)
        map.yAxis = -map.yAxis;
    return map;
}

} // namespace Keepstone
