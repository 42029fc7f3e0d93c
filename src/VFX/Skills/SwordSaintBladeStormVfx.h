// The area look of the sword saint's blade storm: range and wind lines on the ground, a core glow, rings of blades
// that circle the hero and a kick at every damage pulse. It gathers for its first quarter second, then sustains, and
// fades over its last quarter second, on scaled time and following its owner. It never ends by itself: its pool
// takes it back. It changes nothing in the run.
#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Scene/Component.h"

#include <functional>
#include <vector>

namespace Keepstone
{

class LineRenderer;
class ParticleSystem;
class SwordSaintBladeStormArcLayer;

class SwordSaintBladeStormVfx final : public Component
{
public:
    using ReleaseCallback = std::function<void(SwordSaintBladeStormVfx&)>;

    /// Seconds.
    static constexpr float GatherEnd = 0.25f;
    static constexpr float FinishDuration = 0.25f;
    static constexpr float ShortestDuration = 0.5f;
    static constexpr float SmallestRadius = 0.1f;
    /// A pulse's glow fades in this many seconds.
    static constexpr float PulseFade = 0.2f;
    /// Degrees that the blade rings turn at an even pulse and at an odd one.
    static constexpr float EvenPulseKick = 13.0f;
    static constexpr float OddPulseKick = -17.0f;

    // Authored layers, each optional. The template is drawn for a radius of 1.

    /// Scaled by the radius; the storm's own object without one.
    Handle<SceneObject> visualRoot;
    Handle<SceneObject> rotatingBladeArcs;
    Handle<SceneObject> coreGlowRoot;
    /// Their authored width multipliers are their full widths.
    std::vector<Handle<LineRenderer>> groundRangeSegments;
    std::vector<Handle<LineRenderer>> windPressureSegments;
    std::vector<Handle<LineRenderer>> coreGlowSegments;
    std::vector<Handle<SwordSaintBladeStormArcLayer>> arcLayers;
    std::vector<Handle<ParticleSystem>> ambientParticles;
    std::vector<Handle<ParticleSystem>> corePulseParticles;
    std::vector<Handle<ParticleSystem>> areaPulseParticles;

    /// Starts the storm around the owner, or where it is without one. The callback comes once, when it stops.
    void Play(SceneObject* owner, float radius, float requestedDuration, ReleaseCallback onFinished);

    /// Kicks the blades and flares the core; nothing unless it is playing.
    void PlayDamagePulse(int pulseIndex);

    /// Stops everything, clears the particles and hands the storm back through its callback.
    void StopAndReturnToPool();

    /// Sets the ten layers, and captures their widths afresh.
    void Configure(Handle<SceneObject> visual, Handle<SceneObject> bladeArcs, Handle<SceneObject> coreGlow,
                   std::vector<Handle<LineRenderer>> groundRange, std::vector<Handle<LineRenderer>> windPressure,
                   std::vector<Handle<LineRenderer>> coreGlowLines,
                   std::vector<Handle<SwordSaintBladeStormArcLayer>> layers,
                   std::vector<Handle<ParticleSystem>> ambient, std::vector<Handle<ParticleSystem>> corePulse,
                   std::vector<Handle<ParticleSystem>> areaPulse);

    bool IsPlaying() const { return playing; }
    float Elapsed() const { return elapsed; }
    float Duration() const { return duration; }
    float Radius() const { return radius; }
    float PulseBoost() const { return pulseBoost; }
    bool IsFinishing() const { return finishStarted; }

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

    float FinishStart() const { return std::max(duration - FinishDuration, GatherEnd); }
    void Follow();
    void RecaptureBaseWidths();
    void RefreshVisuals(float deltaTime);
    void StopEverything();

    Handle<SceneObject> followTarget;
    ReleaseCallback releaseCallback;
    std::vector<float> groundBaseWidths;
    std::vector<float> windBaseWidths;
    std::vector<float> coreBaseWidths;
    /// The blade rings' angles as authored, which every play starts from again.
    Vec3 authoredArcAngles{};
    float elapsed = 0.0f;
    float duration = ShortestDuration;
    float radius = 1.0f;
    float pulseBoost = 0.0f;
    bool playing = false;
    bool finishStarted = false;
};

} // namespace Keepstone
