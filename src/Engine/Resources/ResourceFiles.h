// Where the bytes of the resources come from.
#pragma once

#include <optional>
#include <string>

namespace Keepstone
{

class ResourceFiles
{
public:
    virtual ~ResourceFiles() = default;

    /// The name is relative, with forward slashes and its extension. None when there is no such file.
    virtual std::optional<std::string> Read(const std::string& name) const = 0;
};

/// The files below a folder on disk.
class ResourceFolder final : public ResourceFiles
{
public:
    explicit ResourceFolder(std::string path) : root(std::move(path)) {}

    /// The "Resources" folder beside the folder of the running program.
    static std::string DefaultPath();

    bool Exists() const;
    std::optional<std::string> Read(const std::string& name) const override;

private:
    std::string root;
};

/// The whole of a regular file; none when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

} // namespace Keepstone
