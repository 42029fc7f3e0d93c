// A layer of tiles on a grid, authored as rows of characters with a legend:
//
//     "Tilemap": { "origin": [-2, 0], "rows": ["..#.", ".###"], "legend": { "#": ["Art/Map/road_a", "Art/Map/road_b"] }
//     }
//
// The first row is the top one and `origin` is the bottom left cell. A character outside the legend is an empty cell.
// A tile shows one of its sprites, picked by its cell, with the pivot at the cell's centre; it may have none.
// A disabled tilemap is not drawn but still answers queries.
#pragma once

#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"

namespace Keepstone
{

/// Gives the tilemaps on and below its object their cell size.
class Grid final : public Component
{
public:
    Vec2 cellSize{1.0f, 1.0f};

    void Describe(Fields& fields) override;
};

/// The cells from `min` up to, and not including, `max`.
struct CellBounds
{
    Vec2i min{};
    Vec2i max{};
};

class Tilemap final : public Renderer
{
public:
    Vec2i origin{};
    std::vector<std::string> rows;
    std::map<std::string, std::vector<Asset<Sprite>>, std::less<>> legend;
    Color color;

    CellBounds Bounds() const;
    bool HasTile(Vec2i cell) const { return FindTile(cell) != nullptr; }
    Vec2i WorldToCell(const Vec3& world) const;
    Vec3 CellCenterWorld(Vec2i cell) const;

    bool IsVisibleIn(const Rect&) const override { return !rows.empty(); }
    void Draw(DrawList& list) const override;
    void Describe(Fields& fields) override;

private:
    Vec2 CellSize() const;
    const std::vector<Asset<Sprite>>* FindTile(Vec2i cell) const;
    const Sprite* SpriteAt(Vec2i cell) const;
};

} // namespace Keepstone
