// Lays bitmaps out on as few and as small pages as it can.
#pragma once

#include "Pictures/Bitmap.h"

#include <span>

namespace Keepstone
{
struct Atlas
{
    struct Region
    {
        std::size_t page = 0;
        PixelBox box;
    };

    std::vector<Bitmap> pages;
    std::vector<Region> regions; ///< One for each bitmap, in order. Equal bitmaps share a place.
};

/// Regions lie at least 8 pixels apart, with their edges extruded into the gap, so that mipmaps do not bleed.
/// Throws BakeError if a bitmap is too large for a page.
Atlas PackAtlas(std::span<const Bitmap> bitmaps);
} // namespace Keepstone
