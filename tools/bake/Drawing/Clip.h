// One animation of a rig: key poses on a line of frames, and the poses between them.
#pragma once

#include "Drawing/Pose.h"

namespace Keepstone
{
/// The <pose> elements of a rig, by name.
using PoseLibrary = std::map<std::string, Pose, std::less<>>;

/// The pose of a <pose> or <key>: `base`, then the poses named in its `pose` attribute, then its own text.
/// A named pose replaces whole parts; the text changes only the values it mentions.
Pose ComposePose(const XmlNode& element, const PoseLibrary& library, Pose base = {});

class Clip
{
public:
    /// Reads a <clip>. Throws BakeError.
    Clip(const XmlNode& element, const PoseLibrary& library);

    int FrameCount() const { return frameCount; }

    /// Outside its keys a looping clip wraps round, and any other holds the nearest key.
    PartPose Sample(std::string_view part, double frame) const;

private:
    using Easing = double (*)(double);

    struct Key
    {
        double frame;
        Easing easing; ///< Of the way to the next key.
        Pose pose;
    };

    int frameCount;
    bool loops;
    std::vector<Key> keys; ///< In frame order; a loop ends with a copy of its first key.
};
} // namespace Keepstone
