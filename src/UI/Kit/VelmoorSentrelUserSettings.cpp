/*
 * Keeps the volume and the fullscreen choice in the settings store and passes them on to the sound
 * listener and the platform. The setters do both at once, while Restore applies what was stored
 * earlier.
 */
#include "UI/Kit/VelmoorSentrelUserSettings.h"

#include "Engine/Base/Platform.h"
#include "Engine/Base/Settings.h"
#include "Engine/Sound/SoundListener.h"

namespace Keepstone::VelmoorSentrelUserSettings
{

float MasterVolume()
{
    constexpr float FullVolume = 1.0f;
    const float stored = Settings::Get().GetFloat(VolumeKey, FullVolume);
    return std::isfinite(stored) ? Clamp01(stored) : FullVolume;
}

bool Fullscreen()
{
    return Settings::Get().GetInt(FullscreenKey, Platform::Get().IsFullscreen() ? 1 : 0) != 0;
}

void SetVolume(float value)
{
    if (!std::isfinite(value))
        return;
    Settings::Get().SetFloat(VolumeKey, Clamp01(value));
    SoundListener::Get().SetMasterVolume(Clamp01(value));
}

void SetFullscreen(bool value)
{
    // Stored in batch mode too, where just the change of screen is skipped.
    Settings::Get().SetInt(FullscreenKey, value ? 1 : 0);
    ApplyFullscreen(value);
}

void ApplyFullscreen(bool value)
{
    if (!Platform::Get().IsBatchMode())
        Platform::Get().SetFullscreen(value);
}

void Save()
{
    Settings::Get().Save();
}

void Restore()
{
    SoundListener::Get().SetMasterVolume(MasterVolume());
    // Without a stored choice the screen is left as it is; the volume is applied either way.
    if (Settings::Get().Has(FullscreenKey))
        ApplyFullscreen(Fullscreen());
}

std::string FormatVolume(float value)
{
    return std::to_string(RoundToInt(value * 100.0f)) + '%';
}

} // namespace Keepstone::VelmoorSentrelUserSettings
