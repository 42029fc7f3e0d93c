// A resource folder with files added, replaced or removed, in memory only.
#pragma once

#include "Engine/Resources/ResourceFiles.h"

#include <map>
#include <set>

namespace Keepstone
{

class PatchedFiles final : public ResourceFiles
{
public:
    explicit PatchedFiles(ResourceFolder base = ResourceFolder(ResourceFolder::DefaultPath())) : folder(std::move(base))
    {
    }

    /// Names have their extension: "Balance/EquipmentLootV01.json", "Art/slot.picture".
    void Put(const std::string& name, std::string bytes) { changes[name] = std::move(bytes); }
    void Remove(const std::string& name) { changes[name] = std::nullopt; }

    /// Leaves the JSON document at a resource path as it is, but for one of its top-level fields.
    void RemoveField(const std::string& path, const std::string& field)
    {
        const std::string original = path + "Before" + field;
        Put(original + ".json", Read(path + ".json").value());
        Put(path + ".json", R"({"include": ")" + original + R"(", ")" + field + R"(": null})");
    }

    std::optional<std::string> Read(const std::string& name) const override
    {
        asked.insert(name);
        const auto change = changes.find(name);
        return change != changes.end() ? change->second : folder.Read(name);
    }

    /// Whether the game has asked for the file, there or not.
    bool WasRead(const std::string& name) const { return asked.contains(name); }

private:
    ResourceFolder folder;
    mutable std::set<std::string> asked;
    std::map<std::string, std::optional<std::string>> changes;
};

} // namespace Keepstone
