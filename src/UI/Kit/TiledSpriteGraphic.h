// The base of the parchment graphics, which tile a region of a sprite at a fixed scale whatever their own size.
// They never catch the pointer, and draw nothing rather than a distorted or enormous mesh.
#pragma once

#include "Engine/Widgets/WidgetGraphic.h"

namespace Keepstone
{

class Sprite;

class TiledSpriteGraphic : public WidgetGraphic
{
public:
    static constexpr int MaxQuads = 16000;

    const Asset<Sprite>& SourceSprite() const { return sourceSprite; }
    void SetSourceSprite(const Asset<Sprite>& sprite) { Change(sourceSprite, sprite); }

    /// From the sprite's bottom left corner.
    const Rect& SourceRegionPixels() const { return sourceRegionPixels; }
    void SetSourceRegionPixels(const Rect& region) { Change(sourceRegionPixels, region); }

    /// Source pixels to a canvas unit; at least 0.01.
    float SourcePixelsPerUnit() const { return std::max(sourcePixelsPerUnit, MinPixelsPerUnit); }
    void SetSourcePixelsPerUnit(float value);

    /// Whether there is a sprite, and the region lies within it and can be tiled.
    virtual bool IsSourceSupported() const;

    const Texture* MainTexture() const override;
    void Describe(Fields& fields) override;

protected:
    /// A stretch of one axis, in canvas units or in source pixels. It runs backwards when `length` is negative.
    struct Span
    {
        float start = 0.0f;
        float length = 0.0f;
    };

    /// Where a tile goes on one axis, and what it shows there.
    struct Tile
    {
        Span target;
        Span source;
    };

    explicit TiledSpriteGraphic(const Rect& defaultRegion) : sourceRegionPixels(defaultRegion) {}

    void OnCreate() override { rayCastTarget = false; }

    /// How many tiles of the source fill the target. It may be beyond any integer, or not a number.
    double TileCount(Span target, Span source) const;

    /// The last tile is cut to what remains of the target.
    Tile TileAt(int index, Span target, Span source, bool mirrorOddTiles) const;

    void AddTile(WidgetMesh& mesh, const Tile& horizontal, const Tile& vertical) const;

    /// The texture coordinates of a source pixel.
    Vec2 Sample(Vec2 pixel) const;

private:
    static constexpr float MinPixelsPerUnit = 0.01f;

    Asset<Sprite> sourceSprite;
    Rect sourceRegionPixels;
    float sourcePixelsPerUnit = 2.0f;
};

} // namespace Keepstone
