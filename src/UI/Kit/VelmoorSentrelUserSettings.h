// The two settings that the player can change. A change acts at once and reaches the disk with Save.
#pragma once

#include <string>
#include <string_view>

namespace Keepstone::VelmoorSentrelUserSettings
{

inline constexpr std::string_view VolumeKey = "VelmoorSentrel.Settings.MasterVolume";
inline constexpr std::string_view FullscreenKey = "VelmoorSentrel.Settings.Fullscreen";

/// From 0 to 1. 1 when none is stored, or when the stored value is not finite.
float MasterVolume();

/// The screen's present mode when none is stored.
bool Fullscreen();

/// Clamps the value, and ignores one that is not finite.
void SetVolume(float value);
void SetFullscreen(bool value);

/// Changes the screen without storing anything. Does nothing in batch mode.
void ApplyFullscreen(bool value);

void Save();

/// Applies what is stored. A start-up hook.
void Restore();

/// A volume as the sliders show it: whole percent, halves to the even number.
std::string FormatVolume(float value);

} // namespace Keepstone::VelmoorSentrelUserSettings
