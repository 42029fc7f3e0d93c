// A copy of a clip that a pool plays again and again. It is sampled at absolute times on its owner's clock, so it
// freezes, hides and resumes exactly with that clock. Owners hold one use of it through an EquipmentVfxHandle.
#pragma once

#include "Engine/Particles/ParticleEmission.h"
#include "Game/Presentation/ArtifactVisuals.h"
#include "VFX/Equipment/EquipmentVfxClip.h"

namespace Keepstone
{

/// Where and for how long a clip plays, in world units and seconds.
struct ClipPlacement
{
    Vec2 position{};
    Vec2 direction{1.0f, 0.0f};
    Vec2 size{1.0f, 1.0f};
    /// Anything not above 0 stands for the clip's own.
    float duration = 0.0f;
};

class EquipmentVfxInstance final : public Component
{
public:
    /// Takes over the clip's objects: from here on nothing on them moves by itself.
    explicit EquipmentVfxInstance(EquipmentVfxClip& source);

    /// Between Begin and Stop, unless its object was destroyed.
    bool IsAlive() const { return alive && !IsDestroyed(); }
    /// Counts the uses.
    uint32_t Use() const { return use; }
    int Context() const { return context; }
    double StartTime() const { return startTime; }
    double EndTime() const { return endTime; }

    void SetPosition(Vec2 position);
    void SetDirection(Vec2 direction);
    void SetSize(Vec2 size);

    /// Lays the beam layers along a path in the world. Fewer than two points change nothing.
    void SetPath(std::span<const Vec2> worldPoints);

    /// Stretches or cuts the clip to a gameplay expiry. Its beams keep the timing they began with.
    void SetEndTime(double time);

    /// Of the layers whose sprite's object name starts so, shows only the first `count`.
    void SetVisibleLayers(std::string_view namePrefix, int count);
    void SetTint(const Color& color);

    // For the pool

    void Begin(CombatMoment when, const ClipPlacement& placement);
    /// A clock that goes backwards rewinds the layers but not the particles.
    void Sample(double time);
    void SetVisible(bool visible);
    void Stop();

private:
    struct AuthoredLayer
    {
        Vec3 position{};
        Vec3 scale{};
        float rotation = 0.0f;
        Color color;
        Asset<Sprite> sprite;
    };

    struct AuthoredParticles
    {
        Handle<ParticleSystem> system;
        ColorRange color;
    };

    void CaptureLayer(EquipmentVfxLayer& layer);
    void CaptureParticles(EquipmentVfxClip& source);
    void PoseLayer(const EquipmentVfxLayer& layer, const AuthoredLayer& authored, const LayerPose& pose) const;
    void FadeBeams(float clipProgress) const;

    Handle<EquipmentVfxClip> clip;
    std::vector<AuthoredLayer> authoredLayers;
    std::vector<Color> beamColors;
    std::vector<AuthoredParticles> particles;

    uint32_t use = 0;
    bool alive = false;
    int context = 0;
    double startTime = 0.0;
    double endTime = 0.0;
    /// The time that the particles have been stepped to.
    double simulated = 0.0;
    float duration = ShortestClipTime;
    Color tint;
};

/// One use of an instance. It reads as none from the moment that use ends, so a stale handle never drives the next.
class EquipmentVfxHandle
{
public:
    EquipmentVfxHandle() = default;
    explicit EquipmentVfxHandle(EquipmentVfxInstance& playing) : instance(playing), use(playing.Use()) {}

    EquipmentVfxInstance* Get() const
    {
        EquipmentVfxInstance* target = instance.Get();
        return target != nullptr && target->IsAlive() && target->Use() == use ? target : nullptr;
    }
    bool IsAlive() const { return Get() != nullptr; }

private:
    Handle<EquipmentVfxInstance> instance;
    uint32_t use = 0;
};

} // namespace Keepstone
