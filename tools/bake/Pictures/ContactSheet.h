// Draws many pictures side by side, straight from their sources, for an artist to look over.
#pragma once

#include "Pictures/Raster.h"
#include "Pipeline/Job.h"

namespace Keepstone
{
struct ContactSheetOptions
{
    std::vector<std::string> patterns; ///< Beginnings of resource paths; * and ? are wildcards.
    double scale = 1;                  ///< Pixels to a logical pixel.
    int width = 1800;                  ///< Rows wrap at this many pixels.
    Rgba background = {87, 158, 59, 255};
};

/// Pictures of one folder and size are cropped alike, so that the frames of an animation stay in register.
/// Faulty sources add to `errors`. Throws BakeError when there is nothing to show.
Raster DrawContactSheet(const BakeSettings& settings, const ContactSheetOptions& options,
                        std::vector<std::string>& errors);
} // namespace Keepstone
