// Lays rasters out on as few and as small pages as it can.
#pragma once

#include "Pictures/Raster.h"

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

    std::vector<Raster> pages;
    std::vector<Region> regions; ///< One for each raster, in order. Equal rasters share a place.
};

/// Regions lie at least 8 pixels apart, with their edges extruded into the gap, so that mipmaps do not bleed.
/// Throws BakeError if a raster is too large for a page.
Atlas PackAtlas(std::span<const Raster> rasters);
} // namespace Keepstone
