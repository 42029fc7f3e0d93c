// Sums everything that plays into the device's samples. The device's thread never waits for the game's and frees
// nothing. Until a device connects, what is played is dropped, so a run without sound costs nothing.
#pragma once

#include "Engine/Sound/Playback.h"
#include "Engine/Sound/SoundListener.h"

#include <mutex>

namespace Keepstone
{

class Mixer : public Service<Mixer>
{
public:
    Mixer();

    /// From now on somebody calls Mix.
    void ConnectDevice() { connected = true; }
    bool HasDevice() const { return connected; }

    /// On the game's thread.
    void Start(std::shared_ptr<Playback> playback);

    /// On the device's thread. The samples stay inside -1..1.
    void Mix(std::span<StereoSample> output);

private:
    SoundListener listener;
    bool connected = false;

    /// The game's references, which outlast the device's use of them.
    std::vector<std::shared_ptr<Playback>> owned;

    std::mutex handOver;
    std::vector<std::shared_ptr<Playback>> arrivals;
    std::vector<std::shared_ptr<Playback>> playing;
};

} // namespace Keepstone
