// The part of the document format that lets alike things be written once: includes, parameters, overrides and
// repetition. docs/object-trees.md describes it.
#pragma once

#include "Engine/Resources/Json.h"

#include <functional>

namespace Keepstone
{

/// Finds a document by resource path; none when it is missing.
using IncludeFinder = std::function<const Json*(std::string_view path)>;

/// The document as plain JSON. Throws ContentError, also for includes that never end.
std::shared_ptr<Json> ExpandIncludes(const Json& document, const IncludeFinder& find);

} // namespace Keepstone
