// The authored animation of one equipment effect, on the root of its template. A clip is drawn in a unit box facing +x.
// It holds no clock: EquipmentVfxInstance evaluates it at whatever time its owner gives. Times are in seconds.
#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Resources/Fields.h"
#include "Engine/Scene/Component.h"
#include "VFX/Equipment/BeamPaths.h"

namespace Keepstone
{

class LineRenderer;
class ParticleSystem;
class Sprite;
class SpriteRenderer;

/// No clip, layer or fade is shorter than this.
inline constexpr float ShortestClipTime = 0.015f;

/// What one layer looks like at one moment.
struct LayerPose
{
    /// Since the layer began; 0 before that.
    float age = 0.0f;
    /// Through the layer's life, from 0 to 1.
    float progress = 0.0f;
    float opacity = 0.0f;
    float erosion = 0.0f;
};

/// A sprite that is scaled, moved, turned and faded.
struct EquipmentVfxLayer
{
    /// What is moved; the sprite's own object when none is given.
    Handle<SceneObject> target;
    Handle<SpriteRenderer> sprite;

    /// Empty keeps the authored sprite. Frames that do not loop are stretched over the layer's life.
    std::vector<Asset<Sprite>> frames;
    float framesPerSecond = 24.0f;
    bool loopFrames = false;
    int frameOffset = 0;

    /// Factors of the authored scale.
    Vec2 startScale{1.0f, 1.0f};
    Vec2 endScale{1.0f, 1.0f};
    Vec2 velocity{};

    float delay = 0.0f;
    float lifetime = 0.3f;
    float startAlpha = 1.0f;
    float endAlpha = 0.0f;
    /// The share of the life before the fade begins.
    float peakHoldFraction = 0.0f;
    /// Degrees a second, counter-clockwise.
    float rotationSpeed = 0.0f;

    /// A held layer stays until the clip ends, and fades only in its last `fadeOut` seconds.
    bool hold = false;
    float fadeOut = 0.18f;

    /// 0 is intact and 1 eaten away.
    float erosionStart = 0.0f;
    float erosionEnd = 0.0f;

    /// `remaining` is the time to the clip's end, which its owner may have moved.
    LayerPose PoseAt(float elapsed, float remaining) const;
    Vec2 ScaleAt(const LayerPose& pose) const;
    /// Needs at least one frame.
    size_t FrameAt(const LayerPose& pose) const;
    bool Erodes() const { return erosionStart > 0.0f || erosionEnd > 0.0f; }

    void Describe(Fields& fields);
};

/// A line along the path that the owner gives, or a branch off it. It fades with the clip as a whole.
struct EquipmentVfxBeamLayer
{
    Handle<LineRenderer> line;
    float width = 0.05f;
    float startAlpha = 1.0f;
    float endAlpha = 0.0f;
    float peakHoldFraction = 0.0f;
    /// With a reach of 0 the layer draws the whole path.
    BeamBranch branch;

    float OpacityAt(float clipProgress) const;

    void Describe(Fields& fields);
};

class EquipmentVfxClip final : public Component
{
public:
    /// Used when the spawner gives none.
    float duration = 0.35f;
    std::vector<EquipmentVfxLayer> layers;
    std::vector<EquipmentVfxBeamLayer> beamLayers;
    /// Empty stands for every system below the root.
    std::vector<Handle<ParticleSystem>> particles;

    void Describe(Fields& fields) override;
};

} // namespace Keepstone
