/*
 * Reads resource files from disk below a root folder; a file that cannot be read gives none.
 */
#include "Engine/Resources/ResourceFiles.h"

#include <filesystem>
#include <fstream>

namespace Keepstone
{

std::string ResourceFolder::DefaultPath()
{
    std::error_code error;
    // A program at /opt/game/bin/run gives /opt/game/Resources; if the link cannot be read, the
    // result is the relative path Resources.
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "Resources";
}

bool ResourceFolder::Exists() const
{
    std::error_code error;
    return std::filesystem::is_directory(root, error);
}

std::optional<std::string> ResourceFolder::Read(const std::string& name) const
{
    return ReadFile(root + '/' + name);
}

std::optional<std::string> ReadFile(const std::string& path)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;

    std::string bytes(size, '\0');
    // Fewer bytes than the measured size count as a failure.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

} // namespace Keepstone
