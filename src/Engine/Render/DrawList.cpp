/*
 * Gathers a frame's geometry into passes, each a run of batches that share their state. Calls must
 * come in order: begin a pass, choose the state with Use or UseInterface, then add geometry, which
 * goes to the last batch. Use extends the open batch when shader, page, opacity and uniforms all
 * match and otherwise begins another. Vertices and indices lie in two arrays shared by all passes,
 * with counts that tell how much of them is in use.
 */
#include "Engine/Render/DrawList.h"

#include "Engine/Base/Platform.h"

#include <utility>

namespace Keepstone
{
namespace
{

/// A renderer's properties: those of its block, then those of its material.
struct PropertyLookup
{
    const Material* material;
    const PropertyBlock* block;

    const Vec4* Find(PropertyId id) const
    {
        const Vec4* value = block != nullptr ? block->Find(id) : nullptr;
        // The material is asked only when the block has no value, so a block overrides single
        // properties.
        return value == nullptr && material != nullptr ? material->properties.Find(id) : value;
    }

    DrawList::Uniform UniformFor(const Shader::Property& property) const
    {
        // A size of zero marks a texture, which is found in the material alone; a block cannot
        // replace it.
        if (property.size == 0)
        {
            const Texture* texture = material->FindTexture(property.id);
            return {.page = texture != nullptr ? &texture->Page() : nullptr};
        }
        const Vec4* value = Find(property.id);
        return {.value = value != nullptr ? *value : Vec4{}};
    }

    Brush BrushFor(const Shader& shader) const
    {
        Brush brush{.additive = material != nullptr && material->blend == Blend::Additive};
        for (const Shader::Property& tint : shader.Tints())
        {
            if (const Vec4* v = Find(tint.id))
                brush.tint = tint.size == 1 ? brush.tint.Faded(v->x) : brush.tint * Color{v->x, v->y, v->z, v->w};
        }
        int next = 0;
        for (const Shader::Property& extra : shader.Extras())
        {
            const Vec4* value = Find(extra.id);
            // Extras are packed without gaps: sizes 1 and 2 fill slots 0 to 2. A missing value
            // still writes its zeros, so the ones after it keep their slots.
            for (int index = 0; index < extra.size; ++index)
                brush.extra[next++] = value != nullptr ? (*value)[index] : 0.0f;
        }
        return brush;
    }
};

template <typename T>
std::span<T> Extend(std::vector<T>& storage, size_t& used, size_t count)
{
    // The vector's size is room, not use. With 6 of 8 used, adding 4 grows it to 20 and returns
    // elements 6 to 9. Growing moves the storage, so earlier spans must not be used after another
    // call.
    if (used + count > storage.size())
        storage.resize(2 * (used + count));
    return {storage.data() + std::exchange(used, used + count), count};
}

bool CanShare(const TexturePage* bound, const TexturePage* wanted)
{
    // A side without a page fits any, because nothing drawn so far, or nothing to come, reads from
    // it.
    return bound == nullptr || wanted == nullptr || bound == wanted;
}

} // namespace

void DrawList::Clear()
{
    passes.clear();
    batches.clear();
    uniforms.clear();
    // Only the counts return to zero; the arrays keep their size, so later frames can write into
    // them without growing.
    vertexCount = 0;
    indexCount = 0;
}

void DrawList::BeginPass(const Rect& viewport, const Rect& view, std::optional<Color> background)
{
    passes.push_back({viewport, view, background, batches.size()});
    const Vec2 scale = viewport.Size() / view.Size();
    // The smaller scale counts, and a flipped view does not make it negative: 800 by 600 pixels
    // over 16 by 10 units give 50.
    pixelsPerUnit = std::min(std::abs(scale.x), std::abs(scale.y));
}

void DrawList::BeginScreenPass()
{
    const Rect screen = Rect::FromMinMax({}, Platform::Get().ScreenSize());
    BeginPass(screen, screen);
}

Brush DrawList::Use(const TexturePage* page, const Material* material, const PropertyBlock* block, bool opaque)
{
    const Shader& shader = material != nullptr && material->shader ? *material->shader : *spriteShader;
    // An empty block counts as none, so that it does not cost a lookup for the brush below.
    const PropertyLookup lookup{material, block != nullptr && !block->IsEmpty() ? block : nullptr};
    texelsPerUv = page != nullptr ? Vec2(page->Size()) : Vec2(0.0f);

    const Batch* open = OpenBatch();
    bool continues =
        open != nullptr && open->state.shader == &shader && open->state.page == page && open->state.opaque == opaque;
    const size_t firstUniform = uniforms.size();
    if (!shader.Uniforms().empty()) // Most shaders have none, which keeps the common sprite quick.
    {
        // The uniforms are written to the end first and compared in place. If they equal those of
        // the open batch they are dropped again; otherwise they become the new batch's own. The
        // pointers are taken after the loop because push_back may move the storage.
        for (const Shader::Property& property : shader.Uniforms())
            uniforms.push_back(lookup.UniformFor(property));
        continues = continues && std::equal(uniforms.data() + firstUniform, uniforms.data() + uniforms.size(),
                                            uniforms.data() + open->firstUniform);
        if (continues)
            uniforms.resize(firstUniform);
    }
    if (!continues)
        BeginBatch({.shader = &shader, .page = page, .opaque = opaque}, firstUniform);
    // Tints and extras travel in the brush, not in the state, so renderers that differ only in
    // these share a batch.
    return lookup.material != nullptr || lookup.block != nullptr ? lookup.BrushFor(shader) : Brush{};
}

void DrawList::UseInterface(const TexturePage* page, const TexturePage* glyphs)
{
    const Shader* shader = Shader::ForInterface().get();
    texelsPerUv = Vec2(std::numeric_limits<float>::infinity());
    Batch* open = OpenBatch();
    if (open == nullptr || open->state.shader != shader || !CanShare(open->state.page, page) ||
        !CanShare(open->state.glyphs, glyphs))
    {
        BeginBatch({.shader = shader, .page = page, .glyphs = glyphs}, uniforms.size());
        return;
    }
    // The open batch takes on what it lacked: one with a page and no glyphs accepts the first
    // glyphs and then holds both. A different page would have begun a new batch.
    if (page != nullptr)
        open->state.page = page;
    if (glyphs != nullptr)
        open->state.glyphs = glyphs;
}

std::span<Vertex> DrawList::AddQuads(size_t count)
{
    // No size is measured for quads added in bulk, so the whole batch is marked.
    batches.back().minified = true;
    return QuadSpace(count);
}

DrawList::MeshSpace DrawList::AddMesh(size_t addedVertices, size_t addedIndices)
{
    batches.back().minified = true;
    return Space(addedVertices, addedIndices);
}

std::span<Vertex> DrawList::QuadSpace(size_t count)
{
    const MeshSpace mesh = Space(4 * count, 6 * count);
    uint32_t* index = mesh.indices.data();
    // Two triangles share a diagonal, so the four vertices must go round the quad in order.
    // Indices count from the start of the list: a quad at vertex 4 gets 4, 5, 6, 6, 7, 4.
    for (uint32_t first = mesh.firstVertex; first < mesh.firstVertex + mesh.vertices.size(); first += 4)
    {
        index[0] = first;
        index[1] = first + 1;
        index[2] = first + 2;
        index[3] = first + 2;
        index[4] = first + 3;
        index[5] = first;
        index += 6;
    }
    return mesh.vertices;
}

DrawList::MeshSpace DrawList::Space(size_t addedVertices, size_t addedIndices)
{
    // Read before Extend moves the count on; the end of the batch below depends on the old count
    // too.
    const auto firstVertex = static_cast<uint32_t>(vertexCount);
    Batch& batch = batches.back();
    batch.indexCount += addedIndices;
    batch.vertexEnd = vertexCount + addedVertices;
    return {Extend(vertices, vertexCount, addedVertices), Extend(indices, indexCount, addedIndices), firstVertex};
}

void DrawList::BeginBatch(const State& state, size_t firstUniform)
{
    const Batch batch{state, firstUniform, indexCount, 0, vertexCount, vertexCount};
    // A batch that received no indices is overwritten, so a change of state with nothing drawn
    // leaves no empty batch. The pass has already counted it, hence the early return.
    if (Batch* open = OpenBatch(); open != nullptr && open->indexCount == 0)
    {
        *open = batch;
        return;
    }
    batches.push_back(batch);
    ++passes.back().batchCount;
}

} // namespace Keepstone
