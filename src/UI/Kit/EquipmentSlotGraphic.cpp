/*
 * Builds the slot from nested octagons and a centre point, coloured per vertex. FillMesh walks
 * Rings from the outside in, adds up their bands into an inset and writes eight corners for each;
 * ConnectRings then joins neighbouring rings by index alone. The two must agree on the layout:
 * CornerCount vertices per ring, the same corner order, and the centre last.
 */
#include "UI/Kit/EquipmentSlotGraphic.h"

namespace Keepstone
{
namespace
{

constexpr int CornerCount = 8;
constexpr float MinCanvasScale = 0.01f;

// Shares of the slot's shorter side, and screen pixels.
constexpr float MaxInsetShare = 0.48f;
constexpr float CutShare = 0.09f;
constexpr float MinCutPixels = 2.0f;
constexpr float MaxCutPixels = 7.0f;

constexpr Color Shade(const Color& color, float factor)
{
    return {Clamp01(color.r * factor), Clamp01(color.g * factor), Clamp01(color.b * factor), color.a};
}

struct Ring
{
    float bandPixels;   ///< The distance from the ring before,
    float maxBandShare; ///< unless that is more than this share of the slot's shorter side.
    Color top;
    Color bottom;
};

constexpr Color OuterLine = Color::FromBytes(13, 13, 12);
constexpr Color InnerLine = Color::FromBytes(16, 15, 14);
constexpr Color Border = EquipmentSlotGraphic::BorderTint;
constexpr Color Surface = EquipmentSlotGraphic::SurfaceTint;

/// From the outside in.
constexpr std::array Rings{
    Ring{0.0f, 0.0f, OuterLine.WithAlpha(0.0f), OuterLine.WithAlpha(0.0f)},
    Ring{1.0f, 0.025f, OuterLine, OuterLine},
    Ring{0.65f, 0.022f, Shade(Border, 1.07f), Shade(Border, 0.64f)},
    Ring{1.65f, 0.044f, Shade(Border, 0.91f), Shade(Border, 0.57f)},
    Ring{0.8f, 0.024f, InnerLine, InnerLine},
    Ring{0.55f, 0.012f, Shade(Surface, 1.13f), Shade(Surface, 0.83f)},
};

/// Clockwise from the left end of the top edge.
std::array<Vec2, CornerCount> Octagon(const Rect& area, float cut)
{
    // A cut past half the shorter side would turn the octagon inside out; a negative one becomes 0
    // and gives a plain rectangle.
    cut = Clamp(cut, 0.0f, std::min(area.width, area.height) / 2.0f);
    const Rect inner = area.Expanded(-cut);
    return {{{inner.x, area.YMax()},
             {inner.XMax(), area.YMax()},
             {area.XMax(), inner.YMax()},
             {area.XMax(), inner.y},
             {inner.XMax(), area.y},
             {inner.x, area.y},
             {area.x, inner.y},
             {area.x, inner.YMax()}}};
}

/// The last vertex is the centre.
void ConnectRings(WidgetMesh& mesh)
{
    // Six rings give 6 * 8 + 1 = 49 vertices, so the centre is 48, the innermost ring starts at
    // 40, and the bands start at 0 to 32.
    const int center = mesh.VertexCount() - 1;
    const int innermost = center - CornerCount;
    for (int ring = 0; ring < innermost; ring += CornerCount)
    {
        for (int corner = 0; corner < CornerCount; ++corner)
        {
            const int here = ring + corner;
            const int next = ring + (corner + 1) % CornerCount;
            mesh.AddTriangle(here, next, next + CornerCount);
            mesh.AddTriangle(here, next + CornerCount, here + CornerCount);
        }
    }
    for (int corner = 0; corner < CornerCount; ++corner)
        mesh.AddTriangle(center, innermost + corner, innermost + (corner + 1) % CornerCount);
}

} // namespace

void EquipmentSlotGraphic::FillMesh(WidgetMesh& mesh)
{
    const Rect& area = PixelAdjustedRect();
    const float side = std::min(area.width, area.height);
    if (side <= 0.0f)
        return;

    // One screen pixel in canvas units; the floor on the scale keeps the division finite.
    const float pixel = 1.0f / std::max(CanvasScale(), MinCanvasScale);
    const float cut = Clamp(CutShare * side, MinCutPixels * pixel, MaxCutPixels * pixel);
    float inset = 0.0f;
    // The first ring is transparent and has no inset, so the slot's edge fades in over the band
    // that follows.
    for (const Ring& ring : Rings)
    {
        inset += std::min(ring.bandPixels * pixel, ring.maxBandShare * side);
        // With a side of 100 at canvas scale 2, a pixel is 0.5 and the cut is 9 limited to 7 * 0.5
        // = 3.5. The insets run 0, 0.5, 0.825, 1.65, 2.05, 2.325, and the last octagon's cut is
        // 3.5 - 2.325 = 1.175.
        for (const Vec2& corner : Octagon(area.Expanded(-std::min(inset, MaxInsetShare * side)), cut - inset))
            mesh.AddVertex(corner,
                           Lerp(ring.bottom, ring.top, InverseLerp(area.y, area.YMax(), corner.y)) * GetColor());
    }
    mesh.AddVertex(area.Center(), SurfaceTint * GetColor());
    ConnectRings(mesh);
}

} // namespace Keepstone
