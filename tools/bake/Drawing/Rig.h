// Turns a character's drawing, with its named parts, poses and clips, into one drawing for each frame.
#pragma once

#include "Drawing/XmlNode.h"

namespace Keepstone
{
struct NamedDrawing
{
    std::string path; ///< The resource path of the picture.
    XmlNode svg;
};

/// Frame n of a clip is called "<rigPath>/<clip name>_<n>", unless the clip says otherwise. Throws BakeError.
std::vector<NamedDrawing> PoseRig(XmlNode rig, const std::string& rigPath);
} // namespace Keepstone
