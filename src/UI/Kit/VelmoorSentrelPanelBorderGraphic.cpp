/*
 * Draws a frame as four cut corners and four tiled sides. Slice divides an axis of the widget and
 * of the source region into two ends and the edge between; FillMesh pairs the ends of both axes
 * for the corners, and an edge with an end for the sides. It counts the tiles before adding
 * anything, so a frame that is too large is left out as a whole.
 */
#include "UI/Kit/VelmoorSentrelPanelBorderGraphic.h"

namespace Keepstone
{
namespace
{

constexpr float FringePixels = 0.5f;
constexpr int CornerQuads = 5;
constexpr size_t CornerCount = 4;

using CornerOutline = std::array<Vec2, 5>;

/// Clockwise, in fractions of the corner square. The corners go bottom left, bottom right, top left, top right.
CornerOutline OutlineOf(size_t corner, Vec2 cut)
{
    // Each outline replaces the outer point of the square by the two ends of the cut. It stays
    // convex, which the triangle fan in AddCorner relies on.
    const std::array<CornerOutline, CornerCount> outlines{{
        {{{cut.x, 0}, {0, cut.y}, {0, 1}, {1, 1}, {1, 0}}},
        {{{0, 0}, {0, 1}, {1, 1}, {1, cut.y}, {1 - cut.x, 0}}},
        {{{0, 0}, {0, 1 - cut.y}, {cut.x, 1}, {1, 1}, {1, 0}}},
        {{{0, 0}, {0, 1}, {1 - cut.x, 1}, {1, 1 - cut.y}, {1, 0}}},
    }};
    return outlines[corner];
}

} // namespace

void VelmoorSentrelPanelBorderGraphic::SetCornerPixels(float side)
{
    ChangeNumber(cornerPixels, std::max(side, 1.0f));
}

bool VelmoorSentrelPanelBorderGraphic::IsSourceSupported() const
{
    const Rect& region = SourceRegionPixels();
    // Strictly greater, so that source pixels are left for the edges: the default region is 213
    // high, and two corners of 64 leave 85.
    return TiledSpriteGraphic::IsSourceSupported() && std::min(region.width, region.height) > 2.0f * CornerPixels() &&
           std::max(cornerCutPixels.x, cornerCutPixels.y) <= CornerPixels();
}

void VelmoorSentrelPanelBorderGraphic::Describe(Fields& fields)
{
    TiledSpriteGraphic::Describe(fields);
    fields("cornerCutPixels", cornerCutPixels);
    fields("cornerPixels", cornerPixels);
    fields("mirrorAdjacentTiles", mirrorAdjacentTiles);
}

void VelmoorSentrelPanelBorderGraphic::FillMesh(WidgetMesh& mesh)
{
    const Rect& area = PixelAdjustedRect();
    if (!IsSourceSupported() || area.width < MinimumSize().x || area.height < MinimumSize().y)
        return;

    const Slices across = Slice(Horizontal);
    const Slices up = Slice(Vertical);
    const double columns = TileCount(across.edge.target, across.edge.source);
    const double rows = TileCount(up.edge.target, up.edge.source);
    // The negated test also refuses a count that is not a number, and an infinite one, which would
    // never end the loops. At exactly the minimum size both counts are 0 and the corners stand
    // alone.
    if (!(columns >= 0.0 && rows >= 0.0 && 2.0 * (columns + rows) + CornerQuads <= MaxQuads))
        return;

    // The order must match OutlineOf: corner 2 takes the left end and the top end.
    for (size_t corner = 0; corner < CornerCount; ++corner)
        AddCorner(mesh, across.ends[corner % 2], up.ends[corner / 2], corner);
    for (int column = 0; column < columns; ++column)
    {
        for (const Tile& end : up.ends)
            AddTile(mesh, TileAt(column, across.edge.target, across.edge.source, mirrorAdjacentTiles), end);
    }
    for (int row = 0; row < rows; ++row)
    {
        for (const Tile& end : across.ends)
            AddTile(mesh, end, TileAt(row, up.edge.target, up.edge.source, mirrorAdjacentTiles));
    }
}

VelmoorSentrelPanelBorderGraphic::Slices VelmoorSentrelPanelBorderGraphic::Slice(Axis axis) const
{
    const float thickness = BorderThickness();
    const float corner = CornerPixels();
    const Span area{PixelAdjustedRect().Min()[axis], PixelAdjustedRect().Size()[axis]};
    const Span region{SourceRegionPixels().Min()[axis], SourceRegionPixels().Size()[axis]};

    // With the defaults, the first end takes pixels 0.5 to 64 of the region and shows them over 32
    // units.
    const Tile first{{area.start, thickness}, {region.start + FringePixels, corner - FringePixels}};
    const Tile last{{area.start + area.length - thickness, thickness},
                    {region.start + region.length - corner, corner - FringePixels}};
    const Tile edge{{area.start + thickness, area.length - 2.0f * thickness},
                    {region.start + corner, region.length - 2.0f * corner}};
    return {{first, last}, edge};
}

void VelmoorSentrelPanelBorderGraphic::AddCorner(WidgetMesh& mesh, const Tile& horizontal, const Tile& vertical,
                                                 size_t corner) const
{
    const Rect square{horizontal.target.start, vertical.target.start, horizontal.target.length, vertical.target.length};
    const Rect pixels{horizontal.source.start, vertical.source.start, horizontal.source.length, vertical.source.length};
    // One pixel more than the cut: 21 across becomes 22 / 64 = 0.34. A cut as long as the corner
    // would pass 1, hence the clamp below.
    const Vec2 cut = (cornerCutPixels + Vec2(1.0f)) / CornerPixels();

    const int first = mesh.VertexCount();
    for (const Vec2& point : OutlineOf(corner, {Clamp01(cut.x), Clamp01(cut.y)}))
        mesh.AddVertex(square.PointAt(point), GetColor(), Sample(pixels.PointAt(point)));
    // Five vertices give the triangles 0-1-2, 0-2-3 and 0-3-4, counted from this corner's first.
    for (int next = first + 2; next < mesh.VertexCount(); ++next)
        mesh.AddTriangle(first, next - 1, next);
}

} // namespace Keepstone
