/*
 * Mixes mono sounds into a stereo buffer and finishes the result: reverberation, looping or
 * cutting, rumble removal and levelling. Samples are floats with no limit while mixing, so sums
 * may pass full scale until Normalize brings them down. The two channels are kept equally long,
 * because Length looks only at the first. The echo comes from Room, which carries its state from
 * sample to sample and so has to be fed in order, without gaps.
 */
#include "Sound/Recording.h"

#include "Pipeline/BakeError.h"
#include "Sound/Instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <utility>

namespace Keepstone
{
namespace
{

// A ring buffer. The slot at `position` holds the oldest sample and is the next to be overwritten,
// so Oldest has to be read before Push.
class DelayLine
{
public:
    explicit DelayLine(size_t samples) : line(samples) {}

    size_t Length() const { return line.size(); }
    float Oldest() const { return line[position]; }
    void Push(float sample)
    {
        line[position] = sample;
        position = position + 1 < line.size() ? position + 1 : 0;
    }

private:
    std::vector<float> line;
    size_t position = 0;
};

/// All-passes that smear the input, then a network of delays that feed one another. Their lengths are primes.
class Room
{
public:
    explicit Room(double decaySeconds)
    {
        for (const size_t length : {151, 211, 379, 557})
            diffusers.emplace_back(length);
        for (const size_t length : {1153, 1429, 1663, 1931, 2203, 2477, 2749, 3067})
        {
            // The gain for one trip through the line, chosen so that the trips made in
            // `decaySeconds` multiply to 0.001, which is -60 dB. For 0.6 seconds the shortest line
            // keeps about 0.74 and the longest about 0.45, so all fade at the same pace.
            const double kept = std::pow(0.001, static_cast<double>(length) / SynthSampleRate / decaySeconds);
            echoes.push_back({DelayLine(length), static_cast<float>(kept)});
        }
    }

    std::array<float, 2> Process(float input)
    {
        constexpr float Diffusion = 0.62f;
        constexpr float Brightness = 0.55f;
        constexpr float OutputGain = 0.2f;
        for (DelayLine& diffuser : diffusers)
        {
            // An all-pass: it spreads a click over time without favouring any frequency. Each
            // one's output is the next one's input.
            const float fed = input + Diffusion * diffuser.Oldest();
            input = diffuser.Oldest() - Diffusion * fed;
            diffuser.Push(fed);
        }

        float sum = 0.0f;
        // `dulled` moves 55% of the way to the new echo each time, a low-pass that makes high
        // frequencies die sooner. The sum needs all the lines, so nothing is pushed until the next
        // loop.
        for (Echo& echo : echoes)
            sum += echo.dulled += (echo.delay.Oldest() * echo.kept - echo.dulled) * Brightness;

        std::array<float, 2> output{};
        // Taking 2/N of the sum from every line mixes the lines without adding or losing energy.
        // Only `kept` and the dulling make the sound fade; another factor could make it grow
        // without end.
        const float reflected = sum * 2.0f / static_cast<float>(echoes.size());
        for (size_t index = 0; index < echoes.size(); ++index)
        {
            // Even lines go left and odd ones right, with the signs + + - - in turn, so the two
            // sides differ.
            const float sign = index % 4 < 2 ? 1.0f : -1.0f;
            output[index % 2] += echoes[index].dulled * sign * OutputGain;
            echoes[index].delay.Push(input + echoes[index].dulled - reflected);
        }
        return output;
    }

private:
    struct Echo
    {
        DelayLine delay;
        float kept;
        float dulled = 0.0f;
    };

    std::vector<DelayLine> diffusers;
    std::vector<Echo> echoes;
};

} // namespace

void Recording::Resize(size_t samples)
{
    for (auto& channel : channels)
        channel.resize(samples);
}

void Recording::Add(std::span<const float> sound, size_t start, double gain, double pan)
{
    Resize(std::max(Length(), start + sound.size()));
    // Keeps the power constant across the pan: the centre gives both sides 0.707, and -1 gives the
    // left 1 and the right 0.
    const double angle = (pan + 1.0) * std::numbers::pi / 4.0;
    const std::array gains{static_cast<float>(gain * std::cos(angle)), static_cast<float>(gain * std::sin(angle))};
    for (size_t side = 0; side < channels.size(); ++side)
    {
        for (size_t index = 0; index < sound.size(); ++index)
            channels[side][start + index] += sound[index] * gains[side];
    }
}

void Recording::AddReverberation(const Recording& source, double decaySeconds)
{
    // Leaves room for the tail, during which the network is fed silence and rings out.
    Resize(std::max(Length(), source.Length() + static_cast<size_t>(decaySeconds * SynthSampleRate)));
    Room room(decaySeconds);
    for (size_t index = 0; index < Length(); ++index)
    {
        const auto [left, right] =
            room.Process(index < source.Length() ? source.channels[0][index] + source.channels[1][index] : 0.0f);
        channels[0][index] += left;
        channels[1][index] += right;
    }
}

void Recording::FoldIntoLoop(size_t samples)
{
    for (auto& channel : channels)
    {
        // The remainder wraps tails longer than the loop as well: with 100 samples, number 250
        // lands on 50. `samples` is the divisor and must not be 0.
        for (size_t index = samples; index < channel.size(); ++index)
            channel[index % samples] += channel[index];
    }
    Resize(samples);
}

void Recording::CutWithFade(size_t samples)
{
    Resize(samples);
    // The fade covers the last quarter and is walked from the end. Of 1000 samples, number 999 is
    // multiplied by 0 and number 750 by 249/250.
    const size_t fadeLength = samples / 4;
    for (auto& channel : channels)
    {
        for (size_t left = 0; left < fadeLength; ++left)
            channel[samples - 1 - left] *= static_cast<float>(left) / static_cast<float>(fadeLength);
    }
}

void Recording::RemoveRumble()
{
    constexpr double CutOffHertz = 32.0;
    constexpr auto Rate = static_cast<float>(2.0 * std::numbers::pi * CutOffHertz / SynthSampleRate);
    for (auto& channel : channels)
    {
        float rumble = 0.0f;
        for (float& sample : channel)
        {
            // A slow average follows what lies below the cut-off, and taking it away leaves the
            // rest.
            rumble += (sample - rumble) * Rate;
            sample -= rumble;
        }
    }
}

void Recording::Normalize(double peakDecibels, double density)
{
    // One peak serves both channels, which keeps the balance between them.
    float peak = 0.0f;
    for (const auto& channel : channels)
        peak = std::accumulate(channel.begin(), channel.end(), peak,
                               [](float most, float s) { return std::max(most, std::abs(s)); });
    if (!(peak > 0.0f && std::isfinite(peak)))
        throw BakeError("the sound is silent");

    const double level = std::pow(10.0, peakDecibels / 20.0);
    for (auto& channel : channels)
    {
        for (float& sample : channel)
        {
            const double full = sample / peak;
            // Dividing by tanh(density) leaves the loudest sample exactly at the level while
            // quieter ones are raised: with a density of 1, half the peak becomes about 0.61 of
            // it.
            sample =
                static_cast<float>(level * (density > 0.0 ? std::tanh(full * density) / std::tanh(density) : full));
        }
    }
}

// The sum is not halved, so it can be twice as loud as either side. Normalize has to come
// afterwards.
void Recording::MixToMono()
{
    std::ranges::transform(channels[0], channels[1], channels[0].begin(), std::plus());
    channels[1] = channels[0];
}

} // namespace Keepstone
