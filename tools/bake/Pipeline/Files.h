// Whole-file reading and writing. Both throw BakeError, naming the file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Keepstone
{
std::string ReadWholeFile(const std::filesystem::path& file);

/// Creates missing folders. The file is replaced in one step, so a running game never reads half of it.
void WriteWholeFile(const std::filesystem::path& file, std::string_view bytes);
} // namespace Keepstone
