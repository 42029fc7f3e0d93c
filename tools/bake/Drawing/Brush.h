// The geometry of a brush stroke: a line that swells and tapers, which SVG's own strokes cannot do.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Keepstone
{
/// The outline of a stroke along each subpath of `pathData` (commands M, L, H, V, Q, C, S and Z, in either case).
/// `widths` are spread evenly from a subpath's start to its end; there must be two or more.
/// None if the path cannot be read.
std::optional<std::string> OutlineBrushStroke(std::string_view pathData, std::span<const double> widths);
} // namespace Keepstone
