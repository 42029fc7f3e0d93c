/*
 * Collects coloured, textured vertices and the triangles between them, and keeps the bounds and
 * the visibility up to date as vertices arrive, so that neither needs a second pass.
 */
#include "Engine/Widgets/WidgetMesh.h"

namespace Keepstone
{

void WidgetMesh::Clear()
{
    vertices.clear();
    indices.clear();
    bounds = {};
    visible = false;
}

int WidgetMesh::AddVertex(Vec2 position, const Color& color, Vec2 uv)
{
    // The first vertex starts the bounds at its own position; extending the empty rectangle would
    // pull the origin into them.
    bounds = vertices.empty() ? Rect::FromMinMax(position, position) : bounds.Including(position);
    visible = visible || color.a > 0.0f;
    vertices.push_back({position, color, uv});
    return VertexCount() - 1;
}

void WidgetMesh::AddTriangle(int a, int b, int c)
{
    for (const int index : {a, b, c})
        indices.push_back(static_cast<uint32_t>(index));
}

void WidgetMesh::AddQuad(const Rect& area, const Color& color, const Rect& uv)
{
    const int first = AddVertex(area.Min(), color, uv.Min());
    AddVertex({area.x, area.YMax()}, color, {uv.x, uv.YMax()});
    AddVertex(area.Max(), color, uv.Max());
    AddVertex({area.XMax(), area.y}, color, {uv.XMax(), uv.y});
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

} // namespace Keepstone
