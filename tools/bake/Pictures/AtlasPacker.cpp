/*
 * Packs rasters into pages with stb_rect_pack, trying many page widths and keeping the cheapest
 * layout. PackAtlas sets duplicates aside, then fills one page after another with the cells still
 * waiting. Each cell carries the index of its raster as its id, which ties a packed place back to
 * its pixels.
 */
#include "Pictures/AtlasPacker.h"

#include "Pictures/Rasterizer.h"
#include "Pipeline/BakeError.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

#include <algorithm>

namespace Keepstone
{
namespace
{
constexpr int Extrusion = 4;
constexpr int Alignment = 4; ///< Keeps every region on whole texels of the first two mipmaps.
constexpr int PageWidthStep = 64;

struct PageLayout
{
    std::vector<stbrp_rect> cells;
    PixelBox extent = {};
    int leftOver = 0;

    // Pairs compare their first members first, so a layout that fits more cells wins whatever its
    // area.
    auto Cost() const { return std::pair(leftOver, extent.width * extent.height); }
};

int CellSize(int size)
{
    // A size of 10 needs 18 with both extrusions and is rounded up to 20.
    return (size + 2 * Extrusion + Alignment - 1) / Alignment * Alignment;
}

PageLayout LayOut(const std::vector<stbrp_rect>& cells, int width)
{
    PageLayout layout{cells};
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
    stbrp_context context;
    stbrp_init_target(&context, width, MaxPageSize, nodes.data(), width);
    stbrp_pack_rects(&context, layout.cells.data(), static_cast<int>(cells.size()));
    for (const stbrp_rect& cell : layout.cells)
    {
        if (cell.was_packed)
            layout.extent = layout.extent.Union({cell.x, cell.y, cell.w, cell.h});
        else
            ++layout.leftOver;
    }
    return layout;
}

PageLayout BestLayout(const std::vector<stbrp_rect>& cells)
{
    // The widest page goes first: if nothing fits there, nothing fits a narrower one. Throwing
    // here also keeps PackAtlas from looping forever on a cell that is never placed.
    PageLayout best = LayOut(cells, MaxPageSize);
    if (best.extent.IsEmpty())
        throw BakeError("a picture is too large for an atlas; give it data-atlas=\"none\"");
    for (int width = PageWidthStep; width < MaxPageSize; width += PageWidthStep)
    {
        if (PageLayout layout = LayOut(cells, width); layout.Cost() < best.Cost())
            best = std::move(layout);
    }
    return best;
}
} // namespace

Atlas PackAtlas(std::span<const Raster> rasters)
{
    std::vector<std::size_t> originals;
    std::vector<stbrp_rect> waiting;
    for (const Raster& raster : rasters)
    {
        // The search finds the first equal raster, which is the raster itself unless it is a
        // repeat. For A, B, A the originals are 0, 1, 0, and only the first two wait for a place.
        const auto original = static_cast<std::size_t>(std::ranges::find(rasters, raster) - rasters.begin());
        if (original == originals.size())
            waiting.push_back({static_cast<int>(original), CellSize(raster.width), CellSize(raster.height), 0, 0, 0});
        originals.push_back(original);
    }

    Atlas atlas;
    atlas.regions.resize(rasters.size());
    while (!waiting.empty())
    {
        const PageLayout layout = BestLayout(waiting);
        Raster& page = atlas.pages.emplace_back(layout.extent.width, layout.extent.height);
        waiting.clear();
        for (const stbrp_rect& cell : layout.cells)
        {
            if (!cell.was_packed)
            {
                waiting.push_back(cell);
                continue;
            }
            const auto index = static_cast<std::size_t>(cell.id);
            const PixelBox box{cell.x + Extrusion, cell.y + Extrusion, rasters[index].width, rasters[index].height};
            page.Paste(rasters[index], box.x, box.y, Extrusion);
            atlas.regions[index] = {atlas.pages.size() - 1, box};
        }
    }

    // An original never comes after its duplicates, and its own region maps to itself, so copying
    // in place is sound.
    for (std::size_t i = 0; i < rasters.size(); ++i)
        atlas.regions[i] = atlas.regions[originals[i]];
    return atlas;
}
} // namespace Keepstone
