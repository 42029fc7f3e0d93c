// One ring of blades in the sword saint's blade storm: blade lines and ribbons that circle the hero on a flattened
// ellipse, slashes that replay while the storm lasts, and the swap between the layer drawn behind the hero and the one
// in front of it as each piece comes round. Its storm gives it the time; it keeps no clock of its own.
#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Base/Math.h"
#include "Engine/Scene/Component.h"

#include <vector>

namespace Keepstone
{

class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class Renderer;

/// The authored fields of an arc layer, which its setter takes as a whole.
struct SwordSaintBladeStormArcLayerAuthoring
{
    /// Degrees a second, counter-clockwise.
    float rotationSpeed = 220.0f;
    /// Seconds between replays of the slashes.
    float replayInterval = 0.62f;
    float replayPhase = 0.0f;
    /// Degrees.
    float initialAngle = 0.0f;
    /// Seconds into the storm before the layer shows.
    float revealDelay = 0.0f;
    /// The height of the ribbons' ellipse over its width.
    float ellipseScale = 0.28f;
    int backSortingOrder = 7;
    int frontSortingOrder = 20;

    /// Drawn in the layer's space, which turns them about its origin.
    std::vector<Handle<LineRenderer>> bladeSegments;
    /// Each ribbon's vertices are placed from its mesh's `uvs1`: the angle in radians, the share of the inward pull,
    /// the radius, and the width of the pull.
    std::vector<Handle<MeshRenderer>> ribbonMeshes;
    /// The renderer of the ribbon of the same index, which takes its sorting order and fade.
    std::vector<Handle<Renderer>> ribbonRenderers;
    std::vector<Handle<ParticleSystem>> slashParticles;
};

class SwordSaintBladeStormArcLayer final : public Component, public SwordSaintBladeStormArcLayerAuthoring
{
public:
    static constexpr float MinReplayInterval = 0.2f;
    static constexpr float MinEllipseScale = 0.08f;
    static constexpr float MaxEllipseScale = 1.0f;
    /// The front order stays this far above the back one, which leaves room for the offsets and the slashes.
    static constexpr int MinSortingGap = 3;
    /// Pieces at or below this visibility are switched off.
    static constexpr float HiddenVisibility = 0.015f;
    /// Appended to the name of every ribbon mesh that a layer reshapes.
    static constexpr std::string_view RuntimeMeshSuffix = " (BladeStorm Runtime)";

    /// Sets every field within its limits and prepares every cache. The same limits hold for a loaded layer.
    void Configure(SwordSaintBladeStormArcLayerAuthoring authoring);

    /// Restarts the layer for a new storm. Widths are in world units for a storm of radius 1.
    void Begin(float widthScale);

    /// `skillElapsed` is the storm's age and `visibility` its share of the layer's full look, both from its storm.
    void Tick(float skillElapsed, float deltaTime, float visibility, bool allowReplay, float speedMultiplier);

    /// Stops the slashes; with `clear` their particles go at once, otherwise they run their course.
    void Stop(bool clear);
    void StopReplaying() { Stop(false); }

    float PhaseDegrees() const { return phaseDegrees; }

    void Describe(Fields& fields) override;

private:
    void ApplyLimits();
    /// Keeps the blade caches when the number of blades has not changed.
    void CacheBlades();
    /// Once per layer, and again only for a different set of ribbons.
    void CacheRibbons();
    void CacheSlashRoot();
    void RestartSlashes();
    void ApplyPhase(float degrees);
    void PoseRibbon(size_t index, float phaseRadians);
    void ApplyVisibility(float visibility);

    // Caches, one entry a blade segment.
    std::vector<float> baseWidths;
    std::vector<std::vector<Vec3>> basePositions;
    std::vector<int> sortingOffsets;

    // Caches, one entry a ribbon. A ribbon whose mesh has no coordinates for every vertex is left as authored.
    std::vector<Handle<MeshRenderer>> runtimeRibbonMeshes;
    std::vector<std::vector<Vec4>> ribbonCoordinates;
    std::vector<float> ribbonMidAngles;
    size_t cachedRibbonCount = 0;
    bool ribbonsCached = false;
    /// One entry a ribbon renderer; empty until the ribbons are cached.
    std::vector<Color> ribbonBaseColors;

    Handle<SceneObject> slashRoot;
    bool slashRootCached = false;

    float widthScale = 1.0f;
    float nextReplayTime = 0.0f;
    float phaseDegrees = 0.0f;
    bool replaying = false;
};

} // namespace Keepstone
