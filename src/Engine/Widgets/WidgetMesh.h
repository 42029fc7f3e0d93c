// The triangles of one graphic, in its rect's coordinates. Clearing keeps the memory.
#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Base/Rect.h"

#include <span>
#include <vector>

namespace Keepstone
{

struct WidgetVertex
{
    Vec2 position{};
    Color color;
    Vec2 uv{}; ///< On the page of the graphic's texture: see Texture::UvAt and Sprite::Stretch.
};

class WidgetMesh
{
public:
    void Clear();

    /// Returns the vertex's index.
    int AddVertex(Vec2 position, const Color& color, Vec2 uv = {});
    void AddTriangle(int a, int b, int c);

    /// Left bottom, left top, right top, right bottom. `uv` leads from the first corner's to the third's.
    void AddQuad(const Rect& area, const Color& color, const Rect& uv = {0.0f, 0.0f, 1.0f, 1.0f});

    int VertexCount() const { return static_cast<int>(vertices.size()); }
    std::span<const WidgetVertex> Vertices() const { return vertices; }
    std::span<const uint32_t> Indices() const { return indices; }

    const Rect& Bounds() const { return bounds; }

    /// False when every vertex is fully transparent.
    bool IsVisible() const { return visible; }

private:
    std::vector<WidgetVertex> vertices;
    std::vector<uint32_t> indices;
    Rect bounds;
    bool visible = false;
};

} // namespace Keepstone
