// The shipped resources, with the files that a test adds, replaces or removes.
#pragma once

#include "Engine/Resources/ResourceFiles.h"

#include <map>

namespace Keepstone
{

class TestFiles final : public ResourceFiles
{
public:
    /// Names have their extension: "Balance/EquipmentLootV01.json", "Art/slot.picture".
    void Put(const std::string& name, std::string bytes) { changes[name] = std::move(bytes); }
    void Remove(const std::string& name) { changes[name] = std::nullopt; }

    std::optional<std::string> Read(const std::string& name) const override
    {
        const auto change = changes.find(name);
        return change != changes.end() ? change->second : shipped.Read(name);
    }

private:
    ResourceFolder shipped{ResourceFolder::DefaultPath()};
    std::map<std::string, std::optional<std::string>> changes;
};

} // namespace Keepstone
