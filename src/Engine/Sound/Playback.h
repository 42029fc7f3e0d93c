// One playing of a clip: the part of a sound source that the game's thread and the device's thread share.
// The game writes the controls; everything else belongs to the device's thread.
#pragma once

#include "Engine/Sound/SoundClip.h"

#include <atomic>

namespace Keepstone
{

class Playback
{
public:
    Playback(Asset<SoundClip> playedClip, bool loops);

    std::atomic<float> volume = 0.0f;
    std::atomic<float> pan = 0.0f;
    std::atomic<float> pitch = 1.0f;

    /// Fades out within one block, so that even a stolen voice does not click.
    void Stop() { stopping = true; }
    bool IsFinished() const { return finished; }

    /// Adds its next samples to the block. Changes of volume and pan are spread over the block.
    void MixInto(std::span<StereoSample> block, float masterVolume);

private:
    StereoSample NextSample();

    Asset<SoundClip> clip;
    std::unique_ptr<SoundReader> reader;
    bool looping;
    std::atomic<bool> stopping = false;
    std::atomic<bool> finished = false;

    std::optional<StereoSample> gains;
    std::array<StereoSample, 256> buffer{};
    size_t buffered = 0;
    size_t consumed = 0;
    bool exhausted = false;

    // The output lies `phase` of the way from one of the clip's samples to the next.
    StereoSample previous;
    StereoSample next;
    float phase = 1.0f;
};

} // namespace Keepstone
