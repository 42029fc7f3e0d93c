/*
 * Mixes playbacks on the device's thread and keeps their memory on the game's. Start stores one
 * reference to keep and hands over another under a lock; Mix collects the arrivals, sums them
 * block by block, drops the finished ones and limits the result.
 */
#include "Engine/Sound/Mixer.h"

namespace Keepstone
{
namespace
{

/// About 6 ms: the time that a change of volume takes.
constexpr size_t BlockSize = 256;
constexpr size_t UsualPlaybackLimit = 64;

/// Leaves ordinary levels alone and bends louder ones towards full scale.
float Saturate(float sample)
{
    constexpr float Knee = 0.75f;
    constexpr float Headroom = 0.99f - Knee;
    const float excess = std::abs(sample) - Knee;
    // A sample of 1.0 exceeds the knee by 0.25 and comes out near 0.94. However loud the input,
    // the result does not pass 0.99.
    return excess <= 0.0f ? sample : std::copysign(Knee + Headroom * std::tanh(excess / Headroom), sample);
}

} // namespace

Mixer::Mixer()
{
    // Up to this many playbacks can join without an allocation on the device's thread.
    playing.reserve(UsualPlaybackLimit);
}

void Mixer::Start(std::shared_ptr<Playback> playback)
{
    // A count of one means that the device and the game's other holders have let go, so it is
    // freed here.
    std::erase_if(owned, [](const auto& earlier) { return earlier.use_count() == 1; });
    owned.push_back(playback);
    const std::scoped_lock lock(handOver);
    arrivals.push_back(std::move(playback));
}

void Mixer::Mix(std::span<StereoSample> output)
{
    // If the game holds the lock, the arrivals wait for the next call.
    if (const std::unique_lock lock(handOver, std::try_to_lock); lock)
    {
        std::ranges::move(arrivals, std::back_inserter(playing));
        arrivals.clear();
    }

    std::ranges::fill(output, StereoSample{});
    // An output of 600 samples is mixed as 256, 256 and 88.
    for (size_t start = 0; start < output.size(); start += BlockSize)
    {
        for (const auto& playback : playing)
            playback->MixInto(output.subspan(start, std::min(BlockSize, output.size() - start)),
                              listener.MasterVolume());
        std::erase_if(playing, [](const auto& playback) { return playback->IsFinished(); });
    }
    for (StereoSample& sample : output)
        sample = {Saturate(sample.left), Saturate(sample.right)};
}

} // namespace Keepstone
