// The two drawing elements that the game's look adds to SVG: <shape>, a cel-shaded and outlined form, and <brush>,
// a tapering line (see docs/content.md).
#pragma once

#include "Drawing/XmlNode.h"

namespace Keepstone
{
/// Rewrites both as plain SVG. Throws BakeError.
void ExpandInking(XmlNode& drawing);
} // namespace Keepstone
