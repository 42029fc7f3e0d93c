// One frame's drawing as plain data: triangles, grouped into as few batches as their state allows, grouped into passes.
// It needs no graphics device, keeps its memory from frame to frame, and refers to pages and shaders without owning
// them.
#pragma once

#include "Engine/Base/Affine.h"
#include "Engine/Render/Material.h"

#include <span>

namespace Keepstone
{

struct Vertex
{
    Vec2 position;
    Vec2 uv;
    Color color; ///< Premultiplied; see Brush.
    Vec4 extra;
};

/// What a material and a property block put into each vertex.
struct Brush
{
    Color tint;
    Vec4 extra{};
    bool additive = false;

    /// The vertex colour for a straight one. Additive light is a premultiplied colour that hides nothing.
    Color Shade(const Color& color) const
    {
        const Color c = color * tint;
        return {c.r * c.a, c.g * c.a, c.b * c.a, additive ? 0.0f : c.a};
    }
};

class DrawList
{
public:
    struct Pass
    {
        Rect viewport; ///< In the target's pixels, from the bottom left.
        Rect view;     ///< The part of the vertices' space that fills the viewport.
        std::optional<Color> background;
        size_t firstBatch = 0;
        size_t batchCount = 0;
    };

    struct Uniform
    {
        Vec4 value{};
        const TexturePage* page = nullptr;

        bool operator==(const Uniform&) const = default;
    };

    struct State
    {
        const Shader* shader = nullptr;
        const TexturePage* page = nullptr;   ///< None draws white.
        const TexturePage* glyphs = nullptr; ///< For the interface shader.
        bool opaque = false;
    };

    struct Batch
    {
        State state;
        size_t firstUniform = 0; ///< Followed by one for each of the shader's.
        size_t firstIndex = 0;
        size_t indexCount = 0;
        /// The vertices that its indices refer to: those added while it was open.
        size_t firstVertex = 0;
        size_t vertexEnd = 0;
        /// Some of it may be drawn smaller than its page's texels. Only then are mipmaps needed.
        bool minified = false;
    };

    /// Room for a mesh. Its indices count from `firstVertex`.
    struct MeshSpace
    {
        std::span<Vertex> vertices;
        std::span<uint32_t> indices;
        uint32_t firstVertex;
    };

    void Clear();
    void BeginPass(const Rect& viewport, const Rect& view, std::optional<Color> background = std::nullopt);

    /// A pass whose vertices are in the screen's pixels.
    void BeginScreenPass();

    /// The view of the current pass, for culling.
    const Rect& View() const { return passes.back().view; }

    /// Draws what follows with a material (none: plain sprites) whose properties the block overrides.
    /// Opaque geometry is drawn without blending.
    Brush Use(const TexturePage* page, const Material* material = nullptr, const PropertyBlock* block = nullptr,
              bool opaque = false);

    /// Draws what follows with the interface shader. A page that is not needed is none, and lets the batch go on.
    void UseInterface(const TexturePage* page, const TexturePage* glyphs);

    /// Corners go bottom left, bottom right, top right, top left. The colour is premultiplied.
    void AddQuad(const std::array<Vec2, 4>& corners, const Rect& uv, const Color& color, const Vec4& extra)
    {
        Vertex* vertex = AddQuads(1).data();
        vertex[0] = {corners[0], uv.Min(), color, extra};
        vertex[1] = {corners[1], {uv.XMax(), uv.y}, color, extra};
        vertex[2] = {corners[2], uv.Max(), color, extra};
        vertex[3] = {corners[3], {uv.x, uv.YMax()}, color, extra};
    }

    void AddQuad(const Affine& map, const TexturedRect& quad, const Color& color, const Vec4& extra)
    {
        if (IsMinified(map, quad))
            batches.back().minified = true;
        WriteQuad(QuadSpace(1).data(), map, quad, color, extra);
    }

    /// Fills four vertices of room from AddQuads, as AddQuad would.
    static void WriteQuad(Vertex* vertex, const Affine& map, const TexturedRect& quad, const Color& color,
                          const Vec4& extra)
    {
        const Rect& area = quad.area;
        const Rect& uv = quad.uv;
        vertex[0] = {map.TransformPoint(area.Min()), uv.Min(), color, extra};
        vertex[1] = {map.TransformPoint(Vec2(area.XMax(), area.y)), {uv.XMax(), uv.y}, color, extra};
        vertex[2] = {map.TransformPoint(area.Max()), uv.Max(), color, extra};
        vertex[3] = {map.TransformPoint(Vec2(area.x, area.YMax())), {uv.x, uv.YMax()}, color, extra};
    }

    /// Room for four vertices a quad. Like AddMesh's, it is valid until more is added and must be filled.
    std::span<Vertex> AddQuads(size_t count);
    MeshSpace AddMesh(size_t addedVertices, size_t addedIndices);

    std::span<const Pass> Passes() const { return passes; }
    std::span<const Batch> Batches() const { return batches; }
    std::span<const Uniform> Uniforms() const { return uniforms; }
    std::span<const Vertex> Vertices() const { return {vertices.data(), vertexCount}; }
    std::span<const uint32_t> Indices() const { return {indices.data(), indexCount}; }

private:
    /// The batch that can be continued: the last of this pass.
    Batch* OpenBatch() { return passes.back().batchCount > 0 ? &batches.back() : nullptr; }
    void BeginBatch(const State& state, size_t firstUniform);

    /// AddQuads and AddMesh, for a caller that says itself whether they are minified.
    std::span<Vertex> QuadSpace(size_t count);
    MeshSpace Space(size_t addedVertices, size_t addedIndices);

    /// Whether the quad covers fewer of the screen's pixels than it reads texels, along either side.
    bool IsMinified(const Affine& map, const TexturedRect& quad) const
    {
        const Vec2 area = quad.area.Size() * pixelsPerUnit;
        const Vec2 texels = quad.uv.Size() * texelsPerUv;
        return LengthSquared(Vec2(map.xAxis)) * area.x * area.x < texels.x * texels.x ||
               LengthSquared(Vec2(map.yAxis)) * area.y * area.y < texels.y * texels.y;
    }

    std::vector<Pass> passes;
    std::vector<Batch> batches;
    std::vector<Uniform> uniforms;

    // These two only grow, so that adding to them initialises nothing.
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    size_t vertexCount = 0;
    size_t indexCount = 0;

    const Shader* spriteShader = Shader::ForSprites().get();

    /// Of the current pass, the smaller of its two scales.
    float pixelsPerUnit = 1.0f;
    /// Of the page in use; without one nothing is known, and everything counts as minified.
    Vec2 texelsPerUv{std::numeric_limits<float>::infinity()};
};

} // namespace Keepstone
