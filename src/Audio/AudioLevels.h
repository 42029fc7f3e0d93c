// The player's stored levels for music, effects and ambience. The master volume is the listener's.
#pragma once

#include <string_view>

namespace Keepstone
{

struct AudioLevel
{
    std::string_view key;
    float fallback;

    /// From 0 to 1, read afresh. A stored value that is not finite reads as the fallback.
    float Get() const;

    /// False, and nothing is stored, for a value that is not finite.
    bool Set(float value) const;
};

namespace AudioLevels
{

constexpr std::string_view MusicVolumeKey = "VelmoorSentrel.Settings.MusicVolume";
constexpr std::string_view EffectsVolumeKey = "VelmoorSentrel.Settings.EffectsVolume";
constexpr std::string_view AmbienceVolumeKey = "VelmoorSentrel.Settings.AmbienceVolume";

constexpr AudioLevel Music{MusicVolumeKey, 0.4f};
constexpr AudioLevel Effects{EffectsVolumeKey, 0.62f};
constexpr AudioLevel Ambience{AmbienceVolumeKey, 0.32f};

} // namespace AudioLevels

} // namespace Keepstone
