/*
 * Cuts a stretch of a widget into tiles of a sprite region, one axis at a time. A derived graphic
 * checks IsSourceSupported, tests the result of TileCount against MaxQuads, and then passes one
 * TileAt result per axis to AddTile. AddTile and Sample use the sprite without a null check, so
 * the first step must come first.
 */
#include "UI/Kit/TiledSpriteGraphic.h"

#include "Engine/Render/Sprite.h"

namespace Keepstone
{

void TiledSpriteGraphic::SetSourcePixelsPerUnit(float value)
{
    ChangeNumber(sourcePixelsPerUnit, std::max(value, MinPixelsPerUnit));
}

bool TiledSpriteGraphic::IsSourceSupported() const
{
    const Rect& region = sourceRegionPixels;
    return sourceSprite && !region.IsEmpty() && region.x >= 0.0f && region.y >= 0.0f &&
           region.XMax() <= sourceSprite->PixelSize().x && region.YMax() <= sourceSprite->PixelSize().y;
}

const Texture* TiledSpriteGraphic::MainTexture() const
{
    return sourceSprite ? sourceSprite->GetTexture().get() : nullptr;
}

void TiledSpriteGraphic::Describe(Fields& fields)
{
    WidgetGraphic::Describe(fields);
    fields("sourceSprite", sourceSprite);
    fields("sourceRegionPixels", sourceRegionPixels);
    fields("sourcePixelsPerUnit", sourcePixelsPerUnit);
}

double TiledSpriteGraphic::TileCount(Span target, Span source) const
{
    // With 2 pixels to a unit, a 384-pixel source covers 192 units, so a 500-unit target gives
    // 2.6, rounded up to 3.
    return std::ceil(static_cast<double>(target.length / (source.length / SourcePixelsPerUnit())));
}

TiledSpriteGraphic::Tile TiledSpriteGraphic::TileAt(int index, Span target, Span source, bool mirrorOddTiles) const
{
    const float fullLength = source.length / SourcePixelsPerUnit();
    const float offset = fullLength * static_cast<float>(index);
    const float length = std::min(fullLength, target.length - offset);
    // An odd tile starts at the source's far end and runs back, so neighbours meet at the same
    // source pixel.
    if (mirrorOddTiles && index % 2 != 0)
        source = {source.start + source.length, -source.length};
    // In the example of TileCount, tile 2 starts at 384, has 116 units left, and shows 384 * 116 /
    // 192 = 232 pixels.
    return {{target.start + offset, length}, {source.start, source.length * Clamp01(length / fullLength)}};
}

void TiledSpriteGraphic::AddTile(WidgetMesh& mesh, const Tile& horizontal, const Tile& vertical) const
{
    const Rect area{horizontal.target.start, vertical.target.start, horizontal.target.length, vertical.target.length};
    const Rect pixels{horizontal.source.start, vertical.source.start, horizontal.source.length, vertical.source.length};
    mesh.AddQuad(area, GetColor(), Rect::FromMinMax(Sample(pixels.Min()), Sample(pixels.Max())));
}

Vec2 TiledSpriteGraphic::Sample(Vec2 pixel) const
{
    const Rect& sprite = sourceSprite->PixelRect();
    // The clamp keeps a pixel outside the sprite from reaching whatever else lies on its texture.
    const Vec2 fraction{Clamp01(pixel.x / sprite.width), Clamp01(pixel.y / sprite.height)};
    return sourceSprite->GetTexture()->UvAt(sprite.PointAt(fraction));
}

} // namespace Keepstone
