// Draws a list of triangles in the object's space.
#pragma once

#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"

namespace Keepstone
{

struct Mesh
{
    /// For diagnostics.
    std::string name;
    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;         ///< A vertex without one has (0, 0).
    std::vector<Color> colors;     ///< A vertex without one is white.
    std::vector<uint32_t> indices; ///< Three a triangle, each below the number of vertices.
    /// Four numbers a vertex that are not drawn, for the code that shapes the mesh. May be empty.
    std::vector<Vec4> uvs1;

    void Describe(Fields& fields);
};

class MeshRenderer final : public Renderer
{
public:
    /// Each renderer has its own, so code may reshape it.
    Mesh mesh;
    Color color;

    /// With a sprite the uvs are fractions of it; without, they reach the shader as they are.
    Asset<Sprite> sprite;

    bool IsVisibleIn(const Rect& view) const override;
    void Draw(DrawList& list) const override;
    void Describe(Fields& fields) override;
};

} // namespace Keepstone
