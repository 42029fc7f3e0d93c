// Finds every picture that the content folder describes, and reduces each to plain SVG and its settings.
#pragma once

#include "Pipeline/Job.h"

namespace Keepstone
{
struct PictureSource
{
    std::string path;   ///< The resource path.
    std::string origin; ///< "file:line".
    std::string svg;    ///< A complete document, which also holds the settings below.
    std::string atlas;  ///< Empty for a page of its own.
    double width = 0;   ///< Logical pixels.
    double height = 0;
    double density = 1;
    double pixelsPerUnit = 100;
    std::vector<double> pivot;
    std::vector<double> border;
    bool trimmed = true;
    bool baked = true; ///< False for a picture that only exists to be placed in others.
};

/// Sorted by path. A faulty source adds to `errors` and is left out.
std::vector<PictureSource> LoadPictureSources(const BakeSettings& settings, std::vector<std::string>& errors);
} // namespace Keepstone
