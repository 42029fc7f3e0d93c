// Draws plain SVG into pixels. The only file that knows librsvg and cairo.
#pragma once

#include "Pictures/Raster.h"

#include <string_view>

namespace Keepstone
{
/// The longest side of a picture or an atlas page, in stored pixels.
constexpr int MaxPageSize = 4096;

/// Draws a document of the given logical size at `density` pixels to a logical pixel, rounded to whole pixels.
/// Throws BakeError.
Raster Rasterize(std::string_view svg, double width, double height, double density);
} // namespace Keepstone
