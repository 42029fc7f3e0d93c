// The system's sound output, fed by a mixer for as long as it lives. Where there is none, the game is silent.
#pragma once

#include <cstdint>

namespace Keepstone
{

class Mixer;

class AudioDevice
{
public:
    /// The mixer must outlive it.
    explicit AudioDevice(Mixer& mixer);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

private:
    uint32_t device = 0;
};

} // namespace Keepstone
