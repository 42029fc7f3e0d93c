// Stereo sound in memory, and the studio work done on it.
#pragma once

#include <array>
#include <span>
#include <vector>

namespace Keepstone
{

struct Recording
{
    size_t Length() const { return channels[0].size(); }
    void Resize(size_t samples);

    /// Mixes a mono sound in, growing as needed. Pan runs from -1, left, to 1.
    void Add(std::span<const float> sound, size_t start, double gain, double pan);

    /// Mixes in how another recording would echo in a room that takes so long to fall silent.
    void AddReverberation(const Recording& source, double decaySeconds);

    /// Cuts it to length and mixes what was cut off into the start, so that it repeats without a seam.
    void FoldIntoLoop(size_t samples);

    /// Cuts it to length, with a fade over the end.
    void CutWithFade(size_t samples);

    /// Takes out what lies below hearing, which would only use up headroom.
    void RemoveRumble();

    /// Brings the loudest sample to that level below full scale. Density above 0 rounds the peaks off first.
    void Normalize(double peakDecibels, double density);

    void MixToMono();

    std::array<std::vector<float>, 2> channels;
};

} // namespace Keepstone
