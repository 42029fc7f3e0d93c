// Lets one picture show another, as vectors, through <place> (see docs/content.md).
#pragma once

#include "Drawing/XmlNode.h"

namespace Keepstone
{
/// Drawings by the resource path of their picture.
using DrawingSet = std::map<std::string, XmlNode, std::less<>>;

/// Replaces every <place> with the drawing it names, whose ids and classes are renamed so that they cannot clash
/// with the host's. Throws BakeError.
void ExpandPlacements(XmlNode& host, const DrawingSet& drawings);
} // namespace Keepstone
