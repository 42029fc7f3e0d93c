/*
 * Caches the mesh that FillMesh builds and draws it, with an optional outline behind. Colour
 * changes mark the mesh dirty, whereas tint is applied at drawing and costs no refill. Paint and
 * Mesh share the one cached mesh through MeshFor.
 */
#include "Engine/Widgets/WidgetGraphic.h"

#include "Engine/Render/Material.h"
#include "Engine/Widgets/WidgetCanvas.h"
#include "Engine/Widgets/WidgetPainter.h"

namespace Keepstone
{

void GraphicOutline::Describe(Fields& fields)
{
    fields("color", color);
    fields("distance", distance);
}

void WidgetGraphic::SetColor(const Color& newColor)
{
    Change(color, newColor);
}

const WidgetMesh& WidgetGraphic::Mesh()
{
    const WidgetCanvas* canvas = GetRect().Canvas();
    return MeshFor(GetRect().LocalRect(), canvas != nullptr ? canvas->ScaleFactor() : 1.0f);
}

const WidgetMesh& WidgetGraphic::MeshFor(const Rect& area, float canvasScale)
{
    if (dirty || area != meshArea || canvasScale != meshScale)
    {
        dirty = false;
        // Area and scale are stored before FillMesh, which reads them through PixelAdjustedRect
        // and CanvasScale.
        meshArea = area;
        meshScale = canvasScale;
        mesh.Clear();
        FillMesh(mesh);
    }
    return mesh;
}

void WidgetGraphic::Paint(WidgetPainter& painter)
{
    // Snapping comes first, since the mesh is then built for the painter's area.
    painter.SnapToPixels();
    const WidgetMesh& filled = MeshFor(painter.placement.area, painter.canvasScale);
    if (outline)
    {
        MeshPaint copy{MainTexture(), material.get(), outline->color * tint, true};
        for (const Vec2& corner : {Vec2(1.0f, 1.0f), Vec2(1.0f, -1.0f), Vec2(-1.0f, 1.0f), Vec2(-1.0f, -1.0f)})
        {
            // A distance of (1, -1) gives the offsets (1, -1), (1, 1), (-1, -1) and (-1, 1).
            copy.offset = outline->distance * corner;
            painter.DrawMesh(filled, copy);
        }
    }
    // Drawn last, so that it covers the outline's copies.
    painter.DrawMesh(filled, {MainTexture(), material.get(), tint});
}

void WidgetGraphic::Describe(Fields& fields)
{
    fields("color", color);
    fields("rayCastTarget", rayCastTarget);
    fields("material", material);
    fields("outline", outline);
}

} // namespace Keepstone
