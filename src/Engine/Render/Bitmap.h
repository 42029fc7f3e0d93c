// Pixels in memory, and the PNG files they come from and go to.
#pragma once

#include "Engine/Base/Math.h"

#include <string>
#include <vector>

namespace Keepstone
{

enum class PixelFormat
{
    Rgba, ///< Four bytes a pixel.
    Gray, ///< One byte a pixel, such as a glyph's distance field.
};

struct Bitmap
{
    struct Header
    {
        Vec2i size{};
        PixelFormat format = PixelFormat::Rgba;
    };

    /// Checks every chunk of the file without decoding it. Throws ContentError.
    static Header InspectPng(std::string_view bytes);

    /// Throws ContentError.
    static Bitmap DecodePng(std::string_view bytes);

    /// False when the file cannot be written.
    bool WritePng(const std::string& path) const;

    void PremultiplyAlpha();

    Vec2i size{};
    PixelFormat format = PixelFormat::Rgba;
    std::vector<uint8_t> pixels; ///< Rows from the top.
};

} // namespace Keepstone
