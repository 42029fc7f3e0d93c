// How the parts of a character differ from the way they are drawn.
#pragma once

#include "Drawing/XmlNode.h"

namespace Keepstone
{
/// Applied about the part's joint: scale, skew, rotate, then move.
struct PartPose
{
    double rotation = 0; ///< Degrees, clockwise.
    double skew = 0;     ///< Degrees, along x.
    double moveX = 0;
    double moveY = 0;
    double scaleX = 1;
    double scaleY = 1;
    double opacity = 1;
    std::optional<bool> visible; ///< None: as drawn.

    bool operator==(const PartPose&) const = default;
};

/// By part name. A part that is not listed is as drawn.
using Pose = std::map<std::string, PartPose, std::less<>>;

/// Reads the element's text, such as "arm: rotate 30, move 0 -4; bow: hide", over what `pose` already holds.
/// Throws BakeError.
void ReadPose(const XmlNode& element, Pose& pose);

/// Visibility does not blend: it is that of `from`.
PartPose Blend(const PartPose& from, const PartPose& to, double amount);
} // namespace Keepstone
