// Pixels in memory: 8-bit RGBA with straight alpha, rows from the top.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Keepstone
{
struct PixelBox
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    PixelBox Union(const PixelBox& other) const;
};

struct Rgba
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Rgba&) const = default;
};

struct Raster
{
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    Raster() = default;
    Raster(int width, int height, Rgba fill = {});

    Rgba& At(int x, int y) { return pixels[Index(x, y)]; }
    const Rgba& At(int x, int y) const { return pixels[Index(x, y)]; }

    bool IsOpaque() const;

    /// The box round all pixels that are not transparent, grown by `margin` as far as the raster reaches.
    /// Empty if there are none.
    PixelBox VisibleBox(int margin) const;

    Raster Crop(const PixelBox& box) const;

    /// Copies `source` in with its top left at (x, y), and repeats its edge pixels `extrusion` times outwards.
    void Paste(const Raster& source, int x, int y, int extrusion);

    /// The bytes of a PNG file.
    std::string EncodePng() const;

    /// The bytes of a grey PNG file of the alpha channel alone.
    std::string EncodeAlphaPng() const;

    bool operator==(const Raster&) const = default;

private:
    std::size_t Index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }
};
} // namespace Keepstone
