/*
 * Turns a clip into samples at a variable pitch and adds them to the mix. MixInto reads the shared
 * controls once per block, ramps the gains and steps a phase through the clip; NextSample refills
 * the buffer from the reader, rewinding when looping.
 */
#include "Engine/Sound/Playback.h"

#include <utility>

namespace Keepstone
{
namespace
{

constexpr float MaxPitch = 4.0f;

StereoSample Blend(StereoSample from, StereoSample to, float t)
{
    return {LerpUnclamped(from.left, to.left, t), LerpUnclamped(from.right, to.right, t)};
}

} // namespace

Playback::Playback(Asset<SoundClip> playedClip, bool loops)
    : clip(std::move(playedClip)), reader(clip->Open()), looping(loops)
{
}

void Playback::MixInto(std::span<StereoSample> block, float masterVolume)
{
    // Read once, so the block that fades to zero is also the one that finishes. A stop arriving
    // later is left to the next block.
    const bool lastBlock = stopping;
    const float level = lastBlock ? 0.0f : volume * masterVolume;
    const float side = pan;
    // A pan of 0.5 halves the left side and leaves the right at full level; at 0 both are full.
    const StereoSample target{level * std::min(1.0f - side, 1.0f), level * std::min(1.0f + side, 1.0f)};
    // The first block has no earlier gains and starts at its target without a ramp.
    const StereoSample start = std::exchange(gains, target).value_or(target);
    const float step = Clamp(pitch.load(), 0.0f, MaxPitch);

    for (size_t index = 0; index < block.size(); ++index)
    {
        // At pitch 2.5 a phase of 0 becomes 2.5, so two samples are taken and 0.5 remains for
        // blending.
        for (; phase >= 1.0f; phase -= 1.0f) // NOLINT(cert-flp30-c): a phase accumulator.
            previous = std::exchange(next, NextSample());
        const StereoSample sample = Blend(previous, next, phase);
        // Counting from index + 1 makes the last sample reach the target exactly, where the next
        // block begins.
        const StereoSample gain =
            Blend(start, target, static_cast<float>(index + 1) / static_cast<float>(block.size()));
        block[index].left += sample.left * gain.left;
        block[index].right += sample.right * gain.right;
        phase += step;
    }
    finished = lastBlock || exhausted;
}

StereoSample Playback::NextSample()
{
    if (consumed == buffered && !exhausted)
    {
        consumed = 0;
        buffered = reader->Read(buffer);
        if (buffered == 0 && looping)
        {
            reader->Rewind();
            buffered = reader->Read(buffer);
        }
        // Still nothing after a rewind means an empty clip; giving up here keeps a looping one
        // from trying forever. From then on the result is silence.
        exhausted = buffered == 0;
    }
    return exhausted ? StereoSample{} : buffer[consumed++];
}

} // namespace Keepstone
