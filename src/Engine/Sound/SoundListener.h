// The player's ear: the master volume that scales everything the mixer puts out.
#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Base/Service.h"

#include <atomic>

namespace Keepstone
{

class SoundListener : public Service<SoundListener>
{
public:
    /// From 0 to 1. Any thread may read it.
    float MasterVolume() const { return masterVolume; }
    void SetMasterVolume(float volume) { masterVolume = volume > 0.0f ? Clamp01(volume) : 0.0f; }

private:
    std::atomic<float> masterVolume = 1.0f;
};

} // namespace Keepstone
