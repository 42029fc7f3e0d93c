/*
 * Works out how a clip's layers look at a given time. PoseAt comes first, and its pose is handed
 * to ScaleAt and FrameAt, so that scale, frame and opacity follow the same progress; a beam layer
 * needs only the progress of the whole clip. The evaluation changes no layer and remembers no
 * earlier call, so times may be asked for in any order.
 */
#include "VFX/Equipment/EquipmentVfxClip.h"

#include "Engine/Base/Easing.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"

namespace Keepstone
{
namespace
{

constexpr float ShortestLayerLife = 0.001f;
constexpr float ShortestFadeShare = 0.01f;
constexpr float MinFramesPerSecond = 0.01f;

// Stays at 0 through the hold, then climbs to 1: with a hold of 0.6, a progress of 0.8 gives 0.5.
// The lower limit avoids dividing by 0 at a hold of 1, where the fade never starts.
float FadeProgress(float progress, float peakHoldFraction)
{
    return Clamp01((progress - peakHoldFraction) / std::max(1.0f - peakHoldFraction, ShortestFadeShare));
}

} // namespace

LayerPose EquipmentVfxLayer::PoseAt(float elapsed, float remaining) const
{
    const float time = elapsed - delay;
    float life = std::max(lifetime, ShortestClipTime);
    if (!hold)
        life = std::max(std::min(life, time + remaining), ShortestLayerLife);

    LayerPose pose{.age = std::max(time, 0.0f), .progress = Clamp01(time / life)};
    if (hold)
    {
        // Opacity depends on the time left, not on progress: with a fadeOut of 0.18 and 0.09 left
        // it is half of startAlpha. If the end is moved later, the layer brightens again.
        pose.opacity = startAlpha * Clamp01(remaining / std::max(fadeOut, ShortestClipTime));
        pose.erosion = LerpUnclamped(erosionStart, erosionEnd, pose.progress);
    }
    else
    {
        const float fade = FadeProgress(pose.progress, peakHoldFraction);
        // Past its life the layer vanishes at once, even if endAlpha is above 0.
        pose.opacity = time <= life ? LerpUnclamped(startAlpha, endAlpha, fade) : 0.0f;
        pose.erosion = LerpUnclamped(erosionStart, erosionEnd, fade);
    }
    // Progress is clamped to 0 during the delay, which alone would already show startAlpha.
    if (time < 0.0f)
        pose.opacity = 0.0f;
    return pose;
}

Vec2 EquipmentVfxLayer::ScaleAt(const LayerPose& pose) const
{
    // Most of the change comes early: halfway through, a scale going from 1 to 2 has reached
    // 1.875.
    return Lerp(startScale, endScale, EaseOutCubic(pose.progress));
}

size_t EquipmentVfxLayer::FrameAt(const LayerPose& pose) const
{
    const int count = static_cast<int>(frames.size());
    if (loopFrames)
    {
        const int played = FloorToInt(pose.age * std::max(MinFramesPerSecond, framesPerSecond));
        // Adding count keeps a negative offset in range: with 4 frames, an offset of -1 starts at
        // frame 3.
        return static_cast<size_t>((played % count + frameOffset % count + count) % count);
    }
    const int first = Clamp(frameOffset, 0, count - 1);
    // Spreads the frames from the offset on over the life: of 6 frames with an offset of 2, a
    // progress of 0.5 picks frame 4. At 1 the sum is one past the end, hence the minimum.
    return static_cast<size_t>(
        std::min(count - 1, first + FloorToInt(pose.progress * static_cast<float>(count - first))));
}

void EquipmentVfxLayer::Describe(Fields& fields)
{
    fields("target", target);
    fields("sprite", sprite);
    fields("frames", frames);
    fields("framesPerSecond", framesPerSecond);
    fields("loopFrames", loopFrames);
    fields("frameOffset", frameOffset);
    fields("startScale", startScale);
    fields("endScale", endScale);
    fields("velocity", velocity);
    fields("delay", delay);
    fields("lifetime", lifetime);
    fields("startAlpha", startAlpha);
    fields("endAlpha", endAlpha);
    fields("peakHoldFraction", peakHoldFraction);
    fields("rotationSpeed", rotationSpeed);
    fields("hold", hold);
    fields("fadeOut", fadeOut);
    fields("erosionStart", erosionStart);
    fields("erosionEnd", erosionEnd);
}

float EquipmentVfxBeamLayer::OpacityAt(float clipProgress) const
{
    return LerpUnclamped(startAlpha, endAlpha, FadeProgress(clipProgress, peakHoldFraction));
}

void EquipmentVfxBeamLayer::Describe(Fields& fields)
{
    fields("line", line);
    fields("width", width);
    fields("startAlpha", startAlpha);
    fields("endAlpha", endAlpha);
    fields("peakHoldFraction", peakHoldFraction);
    fields("branchFrom", branch.from);
    fields("branchTo", branch.to);
    fields("branchReach", branch.reach);
    fields("branchPhase", branch.phase);
}

void EquipmentVfxClip::Describe(Fields& fields)
{
    fields("duration", duration);
    fields("layers", layers);
    fields("beamLayers", beamLayers);
    fields("particles", particles);
}

} // namespace Keepstone
