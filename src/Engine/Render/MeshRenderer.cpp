/*
 * Copies a mesh into the draw list, moved to world space and coloured by the renderer.
 * Mesh::Describe checks the indices on loading, and both culling and drawing rely on that check's
 * rule.
 */
#include "Engine/Render/MeshRenderer.h"

#include "Engine/Render/DrawList.h"
#include "Engine/Scene/SceneObject.h"

namespace Keepstone
{

void Mesh::Describe(Fields& fields)
{
    fields("name", name);
    fields("vertices", vertices);
    fields("uvs", uvs);
    fields("colors", colors);
    fields("indices", indices);
    fields("uvs1", uvs1);

    const auto isVertex = [this](uint32_t index) { return index < vertices.size(); };
    // Four indices fail, and so does index 3 among three vertices; no indices at all pass. Only
    // loading is checked, so code that reshapes a mesh must keep the rule itself.
    if (fields.Source() != nullptr && (indices.size() % 3 != 0 || !std::ranges::all_of(indices, isVertex)))
        fields.Source()->Fail("the indices do not make triangles of the vertices");
}

bool MeshRenderer::IsVisibleIn(const Rect& view) const
{
    if (mesh.indices.empty())
        return false;
    const Affine& map = Object().LocalToWorld();
    // Starts from a real vertex so that the world's origin does not enter the bounds. Indices that
    // are not empty imply a vertex to start from.
    Rect bounds = Rect::FromCenter(map.TransformPoint(mesh.vertices.front()), {});
    for (const Vec3& vertex : mesh.vertices)
        bounds = bounds.Including(map.TransformPoint(vertex));
    return bounds.Overlaps(view);
}

void MeshRenderer::Draw(DrawList& list) const
{
    // Use comes before AddMesh because it selects the state that the added triangles are drawn
    // with.
    const Brush brush = list.Use(sprite ? &sprite->Page() : nullptr, material.get(), &properties);
    const DrawList::MeshSpace space = list.AddMesh(mesh.vertices.size(), mesh.indices.size());
    const Affine& map = Object().LocalToWorld();
    for (size_t index = 0; index < mesh.vertices.size(); ++index)
    {
        const Vec2 uv = index < mesh.uvs.size() ? mesh.uvs[index] : Vec2{};
        const Color tint = index < mesh.colors.size() ? mesh.colors[index] * color : color;
        space.vertices[index] = {map.TransformPoint(mesh.vertices[index]), sprite ? sprite->UvAt(uv) : uv,
                                 brush.Shade(tint), brush.extra};
    }
    // Mesh indices count from 0 but the list's from its first vertex: at firstVertex 100, triangle
    // 0, 1, 2 becomes 100, 101, 102.
    std::ranges::transform(mesh.indices, space.indices.begin(),
                           [&space](uint32_t index) { return space.firstVertex + index; });
}

void MeshRenderer::Describe(Fields& fields)
{
    Renderer::Describe(fields);
    fields("mesh", mesh);
    fields("color", color);
    fields("sprite", sprite);
}

} // namespace Keepstone
