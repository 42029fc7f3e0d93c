/*
 * Reads and writes one volume setting, clamped to 0 to 1 both ways.
 */
#include "Audio/AudioLevels.h"

#include "Engine/Base/Math.h"
#include "Engine/Base/Settings.h"

namespace Keepstone
{

float AudioLevel::Get() const
{
    const float stored = Settings::Get().GetFloat(key, fallback);
    return std::isfinite(stored) ? Clamp01(stored) : fallback;
}

bool AudioLevel::Set(float value) const
{
    // Infinity is refused here, while 1.5 is stored as 1.
    if (!std::isfinite(value))
        return false;
    Settings::Get().SetFloat(key, Clamp01(value));
    return true;
}

} // namespace Keepstone
