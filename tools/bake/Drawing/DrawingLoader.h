// Reads a drawing from the content folder and resolves its <include> and <let> elements (see docs/content.md).
#pragma once

#include "Drawing/XmlNode.h"

#include <filesystem>

namespace Keepstone
{
/// `source` is relative to `content`. Throws BakeError.
XmlNode LoadDrawing(const std::filesystem::path& content, const std::string& source);
} // namespace Keepstone
