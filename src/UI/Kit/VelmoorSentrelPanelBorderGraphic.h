// An empty frame: four corners of a fixed size, each cut diagonally, joined by edges that are tiled from the border
// art. The cuts, and half a pixel left out all round, keep the art's outer fringe from being sampled.
#pragma once

#include "UI/Kit/TiledSpriteGraphic.h"

namespace Keepstone
{

class VelmoorSentrelPanelBorderGraphic final : public TiledSpriteGraphic
{
public:
    VelmoorSentrelPanelBorderGraphic() : TiledSpriteGraphic({17.0f, 29.0f, 1173.0f, 213.0f}) {}

    /// The horizontal and vertical length of the cut, in source pixels; never negative.
    Vec2 CornerCutPixels() const { return cornerCutPixels; }
    void SetCornerCutPixels(Vec2 cut) { Change(cornerCutPixels, Vec2(std::max(cut.x, 0.0f), std::max(cut.y, 0.0f))); }

    /// The side of a corner square, in source pixels; at least 1.
    float CornerPixels() const { return std::max(cornerPixels, 1.0f); }
    void SetCornerPixels(float side);

    bool MirrorAdjacentTiles() const { return mirrorAdjacentTiles; }
    void SetMirrorAdjacentTiles(bool mirror) { Change(mirrorAdjacentTiles, mirror); }

    /// In canvas units. Corners are never compressed: a rect below the minimum size draws nothing.
    float BorderThickness() const { return CornerPixels() / SourcePixelsPerUnit(); }
    Vec2 MinimumSize() const { return Vec2(2.0f * BorderThickness()); }

    bool IsSourceSupported() const override;
    void Describe(Fields& fields) override;

private:
    /// One axis of the frame: its two end pieces, and the edge between them before it is tiled.
    struct Slices
    {
        std::array<Tile, 2> ends;
        Tile edge;
    };

    void FillMesh(WidgetMesh& mesh) override;
    Slices Slice(Axis axis) const;
    void AddCorner(WidgetMesh& mesh, const Tile& horizontal, const Tile& vertical, size_t corner) const;

    Vec2 cornerCutPixels{21.0f, 38.0f};
    float cornerPixels = 64.0f;
    bool mirrorAdjacentTiles = true;
};

} // namespace Keepstone
