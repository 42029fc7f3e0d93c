// Parsed JSON. The library's full header is slow to compile, so only the files that walk JSON include it.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string_view>

namespace Keepstone
{

/// Keeps the keys of an object in their written order.
using Json = nlohmann::ordered_json;

constexpr int MaxJsonDepth = 64;

/// Allows a byte-order mark. Throws ContentError for bad syntax or excessive nesting.
std::shared_ptr<Json> ParseJson(std::string_view text);

} // namespace Keepstone
