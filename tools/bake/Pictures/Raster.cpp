/*
 * Finds the visible part of an image, cuts it out, copies one image into another with a repeated
 * border, and turns pixels into PNG bytes. Boxes are half-open: x + width is the first column
 * outside. Both encoders share one helper, which hands libpng the rows as they lie in memory, from
 * the top and without padding.
 */
#include "Pictures/Raster.h"

#include "Pipeline/BakeError.h"

#include <png.h>

#include <algorithm>

namespace Keepstone
{
namespace
{
std::string Encode(int width, int height, png_uint_32 format, const void* pixels)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = format;
    image.flags = PNG_IMAGE_FLAG_FAST;

    // An upper bound for the encoded size, so one call is enough. The call then sets `size` to the
    // bytes really written, and the string is cut to that.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels, 0, nullptr))
        throw BakeError("cannot encode a PNG: {}", image.message);
    bytes.resize(size);
    return bytes;
}
} // namespace

PixelBox PixelBox::Union(const PixelBox& other) const
{
    // An empty box is neutral. Otherwise the box at (0, 0) that VisibleBox starts from would pull
    // every result into the corner.
    if (IsEmpty() || other.IsEmpty())
        return IsEmpty() ? other : *this;
    const int left = std::min(x, other.x);
    const int top = std::min(y, other.y);
    return {left, top, std::max(x + width, other.x + other.width) - left,
            std::max(y + height, other.y + other.height) - top};
}

Raster::Raster(int width, int height, Rgba fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width * height), fill)
{
}

bool Raster::IsOpaque() const
{
    return std::ranges::all_of(pixels, [](Rgba pixel) { return pixel.a == 255; });
}

PixelBox Raster::VisibleBox(int margin) const
{
    PixelBox box;
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            if (At(x, y).a != 0)
                box = box.Union({x, y, 1, 1});
        }
    }
    // Growing an empty box by the margin would make a visible one out of nothing.
    if (box.IsEmpty())
        return box;

    // In a raster 10 wide, a box at x = 1 of width 4 with margin 3 becomes left 0, right 8.
    const int left = std::max(box.x - margin, 0);
    const int top = std::max(box.y - margin, 0);
    return {left, top, std::min(box.x + box.width + margin, width) - left,
            std::min(box.y + box.height + margin, height) - top};
}

Raster Raster::Crop(const PixelBox& box) const
{
    Raster result(box.width, box.height);
    for (int y = 0; y < box.height; ++y)
        std::copy_n(&At(box.x, box.y + y), box.width, &result.At(0, y));
    return result;
}

void Raster::Paste(const Raster& source, int x, int y, int extrusion)
{
    // The target must have room for the border too, as At does not check. With a source 4 wide and
    // an extrusion of 2, columns -2 to 5 read source columns 0, 0, 0, 1, 2, 3, 3, 3.
    for (int row = -extrusion; row < source.height + extrusion; ++row)
    {
        const int sourceRow = std::clamp(row, 0, source.height - 1);
        for (int column = -extrusion; column < source.width + extrusion; ++column)
            At(x + column, y + row) = source.At(std::clamp(column, 0, source.width - 1), sourceRow);
    }
}

std::string Raster::EncodePng() const
{
    return Encode(width, height, PNG_FORMAT_RGBA, pixels.data());
}

std::string Raster::EncodeAlphaPng() const
{
    std::vector<std::uint8_t> alphas(pixels.size());
    std::ranges::transform(pixels, alphas.begin(), &Rgba::a);
    return Encode(width, height, PNG_FORMAT_GRAY, alphas.data());
}
} // namespace Keepstone
