/*
 * Loads numbers from a store's text into a sorted map, answers lookups from that map, and writes
 * it back whole on request. Changes stay in memory until Save, and one flag records whether there
 * is anything to write.
 */
#include "Engine/Base/Settings.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Math.h"
#include "Engine/Base/Strings.h"

#include <sstream>

namespace Keepstone
{

Settings::Settings(SettingsStore* backing) : store(backing)
{
    std::istringstream lines(store != nullptr ? store->Read() : "");
    for (std::string line; std::getline(lines, line);)
    {
        const size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        // Trimming lets a value with a space before it or a carriage return after it parse. The
        // key keeps its spaces, and a repeated key takes its last valid value.
        if (const auto value = ParseNumber<double>(Trim(std::string_view(line).substr(equals + 1))))
            values[line.substr(0, equals)] = *value;
    }
}

float Settings::GetFloat(std::string_view key, float fallback) const
{
    const auto found = values.find(key);
    return found != values.end() ? static_cast<float>(found->second) : fallback;
}

int Settings::GetInt(std::string_view key, int fallback) const
{
    const auto found = values.find(key);
    return found != values.end() ? SaturateToInt(found->second) : fallback;
}

void Settings::Set(std::string_view key, double value)
{
    const auto [entry, added] = values.try_emplace(std::string(key), value);
    // An equal value leaves the flag alone, so Save skips a needless write.
    changed = changed || added || entry->second != value;
    entry->second = value;
}

void Settings::Save()
{
    if (!changed || store == nullptr)
        return;

    std::string text;
    for (const auto& [key, value] : values)
        text += fmt::format("{}={}\n", key, value);
    changed = !store->Write(text);
    if (changed)
        Log::Warning("[Settings] The settings could not be saved.");
}

} // namespace Keepstone
