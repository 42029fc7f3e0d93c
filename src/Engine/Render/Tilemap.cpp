/*
 * Draws a layer of character rows as sprites and answers queries about its cells. A cell leads
 * through FindTile to a legend entry and through SpriteAt to one of its sprites. Nothing is
 * cached: cell size, bounds and choice of sprite are worked out on each call, so edits to the
 * public fields show at the next one.
 */
#include "Engine/Render/Tilemap.h"

#include "Engine/Base/Random.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Scene/SceneObject.h"

namespace Keepstone
{

void Grid::Describe(Fields& fields)
{
    fields("cellSize", cellSize);
}

CellBounds Tilemap::Bounds() const
{
    size_t width = 0;
    // Rows may differ in length; the longest sets the width, and cells past the end of a shorter
    // row are empty.
    for (const std::string& row : rows)
        width = std::max(width, row.size());
    return {origin,
            {SaturatingAdd(origin.x, static_cast<int>(width)), SaturatingAdd(origin.y, static_cast<int>(rows.size()))}};
}

Vec2i Tilemap::WorldToCell(const Vec3& world) const
{
    const Vec2 cells = Vec2(Object().InverseTransformPoint(world)) / CellSize();
    // Rounding down keeps cells equally wide across zero: -0.5 falls in cell -1, where a plain
    // cast would give 0.
    return {FloorToInt(cells.x), FloorToInt(cells.y)};
}

Vec3 Tilemap::CellCenterWorld(Vec2i cell) const
{
    return Object().TransformPoint(Vec3((Vec2(cell) + 0.5f) * CellSize(), 0.0f));
}

void Tilemap::Draw(DrawList& list) const
{
    const Affine& map = Object().LocalToWorld();
    // The view is brought into the map's own space once, which spares transforming each tile
    // before the overlap test.
    const Rect view = map.Inverse().TransformRect(list.View());
    const Vec2 cellSize = CellSize();
    const CellBounds bounds = Bounds();

    // From the top down, so that a tall tile covers the one behind it.
    for (int y = bounds.max.y; y-- > bounds.min.y;)
    {
        for (int x = bounds.min.x; x < bounds.max.x; ++x)
        {
            const Sprite* sprite = SpriteAt({x, y});
            if (sprite == nullptr)
                continue;
            TexturedRect quad = sprite->Quad();
            // The quad lies around the sprite's pivot, so adding the cell's centre puts the pivot
            // there. Column 2 with cells 1.5 wide moves it by 3.75.
            quad.area.x += (static_cast<float>(x) + 0.5f) * cellSize.x;
            quad.area.y += (static_cast<float>(y) + 0.5f) * cellSize.y;
            if (!quad.area.Overlaps(view))
                continue;
            // A see-through tint or a material rules out the opaque path even when the texture
            // itself is opaque.
            const bool opaque = sprite->GetTexture()->IsOpaque() && color.a >= 1.0f && !material;
            const Brush brush = list.Use(&sprite->Page(), material.get(), &properties, opaque);
            list.AddQuad(map, quad, brush.Shade(color), brush.extra);
        }
    }
}

void Tilemap::Describe(Fields& fields)
{
    Renderer::Describe(fields);
    fields("origin", origin);
    fields("rows", rows);
    fields("legend", legend);
    fields("color", color);
}

Vec2 Tilemap::CellSize() const
{
    const Grid* grid = Object().GetInParents<Grid>();
    return grid != nullptr ? grid->cellSize : Vec2(1.0f);
}

const std::vector<Asset<Sprite>>* Tilemap::FindTile(Vec2i cell) const
{
    // A cell before the origin wraps around to a huge index.
    const auto column = static_cast<size_t>(int64_t{cell.x} - origin.x);
    const auto rowFromBottom = static_cast<size_t>(int64_t{cell.y} - origin.y);
    if (rowFromBottom >= rows.size())
        return nullptr;
    // Rows are listed from the top, so the index counts back from the end: of three rows, the
    // bottom one is rows[2].
    const std::string_view row = rows[rows.size() - 1 - rowFromBottom];
    // The key is a single byte, so a longer legend key is never matched.
    const auto tile = column < row.size() ? legend.find(row.substr(column, 1)) : legend.end();
    return tile != legend.end() ? &tile->second : nullptr;
}

const Sprite* Tilemap::SpriteAt(Vec2i cell) const
{
    constexpr int64_t RowStride = 7919; // A prime, so that no two nearby cells share a seed.
    const auto* variants = FindTile(cell);
    // A legend entry without sprites counts for HasTile but draws nothing.
    if (variants == nullptr || variants->empty())
        return nullptr;
    // The seed depends on the cell alone, so a tile keeps its sprite from frame to frame without
    // storing the choice.
    return (*variants)[Random(cell.y * RowStride + cell.x).NextInt(static_cast<int>(variants->size()))].get();
}

} // namespace Keepstone
