/*
 * Draws the pictures whose paths match the patterns side by side on one sheet, each with its file
 * name below. The cells are selected, rasterized in parallel, cropped, given their places and only
 * then blended onto the background. They point into the list of loaded pictures, which must
 * therefore stay unchanged until the sheet is done.
 */
#include "Pictures/ContactSheet.h"

#include "Drawing/XmlNode.h"
#include "Pictures/PictureSource.h"
#include "Pictures/Rasterizer.h"
#include "Pipeline/BakeError.h"
#include "Pipeline/Parallel.h"

#include <fnmatch.h>

#include <algorithm>
#include <cstring>

namespace Keepstone
{
namespace
{
constexpr int Gap = 6;
constexpr int LabelHeight = 14;

struct Cell
{
    const PictureSource* picture;
    Raster raster = {};
    PixelBox box = {}; ///< On the sheet, without the label.
};

/// In the order of the patterns, then with frame 10 after frame 9.
std::vector<Cell> SelectCells(const std::vector<PictureSource>& pictures, const std::vector<std::string>& patterns)
{
    std::vector<Cell> cells;
    for (const std::string& pattern : patterns)
    {
        // Only the cells this pattern added are sorted, which keeps the patterns in order. A
        // picture that matches two patterns appears twice.
        const auto first = std::ssize(cells);
        for (const PictureSource& picture : pictures)
        {
            // Without flags, fnmatch lets * match slashes too, so the added star also takes in
            // everything in deeper folders.
            if (fnmatch((pattern + "*").c_str(), picture.path.c_str(), 0) == 0)
                cells.push_back({&picture});
        }
        std::sort(cells.begin() + first, cells.end(), [](const Cell& a, const Cell& b) {
            return strverscmp(a.picture->path.c_str(), b.picture->path.c_str()) < 0;
        });
    }
    return cells;
}

// A family is one folder and one raster size, and its crop is the union of its members' visible
// boxes. If one frame shows columns 10 to 20 and another 15 to 30, both keep 10 to 30.
void CropAlike(std::vector<Cell>& cells)
{
    const auto familyOf = [](const Cell& cell) {
        return std::tuple(std::filesystem::path(cell.picture->path).parent_path(), cell.raster.width,
                          cell.raster.height);
    };
    std::map<std::tuple<std::filesystem::path, int, int>, PixelBox> boxes;
    for (const Cell& cell : cells)
        boxes[familyOf(cell)] = boxes[familyOf(cell)].Union(cell.raster.VisibleBox(1));
    for (Cell& cell : cells)
        cell.raster = cell.raster.Crop(boxes[familyOf(cell)]);
    // A cell whose drawing failed still has its empty raster and goes here.
    std::erase_if(cells, [](const Cell& cell) { return cell.raster.pixels.empty(); });
}

/// Returns the size of the sheet.
PixelBox FlowIntoRows(std::vector<Cell>& cells, int width)
{
    PixelBox sheet;
    int x = Gap;
    int y = Gap;
    for (Cell& cell : cells)
    {
        // The first test lets a picture wider than the sheet stand alone in a row instead of
        // wrapping without end. At a width of 100, a picture of 50 is followed at x = 62; one of
        // 40 would reach 102 and wraps.
        if (x > Gap && x + cell.raster.width > width)
        {
            x = Gap;
            // The sheet's height already includes the tallest picture so far with its label and
            // gap, so rows cannot overlap.
            y = sheet.height;
        }
        cell.box = {x, y, cell.raster.width, cell.raster.height};
        x += cell.raster.width + Gap;
        sheet = sheet.Union({0, 0, x, y + cell.raster.height + LabelHeight + Gap});
    }
    return sheet;
}

// The label is made as wide as its picture, so that a long name does not run into the next cell.
Raster DrawLabel(const Cell& cell)
{
    const XmlNode text{"text",
                       {{"y", "11"}, {"font-size", "11"}, {"font-family", "sans-serif"}, {"fill", "white"}},
                       {},
                       std::filesystem::path(cell.picture->path).filename().string()};
    const XmlNode svg{"svg", {{"width", "100%"}, {"height", "100%"}}, {text}};
    return Rasterize(WriteXml(svg), cell.box.width, LabelHeight, 1);
}

// The source must lie wholly within the sheet. White at alpha 128 over a channel of 87 gives (255
// * 128 + 87 * 127) / 255 = 171; the sheet's own alpha stays as it is.
void BlendOnto(Raster& sheet, const Raster& source, int left, int top)
{
    for (int y = 0; y < source.height; ++y)
    {
        for (int x = 0; x < source.width; ++x)
        {
            const Rgba over = source.At(x, y);
            Rgba& under = sheet.At(left + x, top + y);
            for (const auto channel : {&Rgba::r, &Rgba::g, &Rgba::b})
                under.*channel =
                    static_cast<std::uint8_t>((over.*channel * over.a + under.*channel * (255 - over.a)) / 255);
        }
    }
}
} // namespace

Raster DrawContactSheet(const BakeSettings& settings, const ContactSheetOptions& options,
                        std::vector<std::string>& errors)
{
    const std::vector<PictureSource> pictures = LoadPictureSources(settings, errors);
    std::vector<Cell> cells = SelectCells(pictures, options.patterns);
    // Each job writes only to its own cell, and the list does not change size meanwhile, so no
    // lock is needed.
    const auto drawErrors = RunInParallel(cells.size(), settings.threads, [&](std::size_t i) {
        const PictureSource& picture = *cells[i].picture;
        cells[i].raster = Rasterize(picture.svg, picture.width, picture.height, options.scale);
    });
    errors.insert(errors.end(), drawErrors.begin(), drawErrors.end());

    // Cropping changes the sizes that the rows are laid out by, so it has to come first.
    CropAlike(cells);
    if (cells.empty())
        throw BakeError("no picture matches");

    const PixelBox size = FlowIntoRows(cells, options.width);
    Raster sheet(size.width, size.height, options.background);
    for (const Cell& cell : cells)
    {
        BlendOnto(sheet, cell.raster, cell.box.x, cell.box.y);
        BlendOnto(sheet, DrawLabel(cell), cell.box.x, cell.box.y + cell.box.height);
    }
    return sheet;
}
} // namespace Keepstone
