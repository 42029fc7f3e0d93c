// The player's stored settings: numbers by key, kept as lines of "key=value".
#pragma once

#include "Engine/Base/Service.h"

#include <map>
#include <optional>
#include <string>

namespace Keepstone
{

/// Where the settings' text lives between launches.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;

    /// Empty when nothing is stored or it cannot be read.
    virtual std::string Read() = 0;

    /// Replaces the text whole or not at all.
    virtual bool Write(std::string_view text) = 0;
};

class Settings : public Service<Settings>
{
public:
    /// Without a store the settings last until the game ends. Damaged lines are left out.
    explicit Settings(SettingsStore* backing = nullptr);

    bool Has(std::string_view key) const { return values.contains(key); }

    /// A stored value need not be finite.
    float GetFloat(std::string_view key, float fallback) const;
    int GetInt(std::string_view key, int fallback) const;
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetInt(std::string_view key, int value) { Set(key, value); }

    /// Writes what has changed. A failure is logged, and the next call tries again.
    void Save();

private:
    void Set(std::string_view key, double value);

    SettingsStore* store;
    std::map<std::string, double, std::less<>> values;
    bool changed = false;
};

} // namespace Keepstone
