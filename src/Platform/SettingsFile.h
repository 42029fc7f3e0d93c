// The settings on disk. A save goes to a temporary file that then takes the real one's place, so that a crash or a
// full disk leaves the last good file.
#pragma once

#include "Engine/Base/Settings.h"

namespace Keepstone
{

class SettingsFile final : public SettingsStore
{
public:
    /// "keepstone/settings.txt" under XDG_DATA_HOME, or under ~/.local/share; in the app's own storage on Android.
    static std::string DefaultPath();

    explicit SettingsFile(std::string filePath) : path(std::move(filePath)) {}

    std::string Read() override;
    bool Write(std::string_view text) override;

private:
    std::string path;
};

} // namespace Keepstone
