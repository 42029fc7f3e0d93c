/*
 * Rebuilds the ring at an absolute angle on every Tick from cached authored points, widths, mesh
 * coordinates and colours, so neither turning nor fading builds up error. Begin starts a storm: it
 * fills the caches of a loaded layer, sets the angle and schedules the first replay. In each Tick,
 * ApplyPhase turns the pieces and picks their sorting order, ApplyVisibility thins the blades and
 * fades the ribbons, and the slashes restart by the storm's age.
 */
#include "VFX/Skills/SwordSaintBladeStormArcLayer.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Resources/Fields.h"
#include "Engine/Scene/SceneObject.h"

namespace Keepstone
{
namespace
{

constexpr PropertyId ColorProperty = "_Color";
/// Seconds in which a layer comes in once its reveal delay is over.
constexpr float RevealTime = 0.1f;
constexpr float ShortestNormal = 0.0001f;
// Offsets 0, 1 and 2 give neighbouring blades different orders; all stay below SlashSortingLift
// and MinSortingGap.
constexpr int SortingOffsetCycle = 3;
/// The slashes lie above the blades of their side.
constexpr int SlashSortingLift = 3;

Vec3 Turned(const Vec3& point, float cosine, float sine)
{
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine, point.z};
}

} // namespace

void SwordSaintBladeStormArcLayer::Configure(SwordSaintBladeStormArcLayerAuthoring authoring)
{
    static_cast<SwordSaintBladeStormArcLayerAuthoring&>(*this) = std::move(authoring);
    ApplyLimits();

    // Forces a new look-up even when the new ribbons are as many as the old ones.
    ribbonsCached = slashRootCached = false;
    CacheBlades();
    CacheRibbons();
    CacheSlashRoot();
}

void SwordSaintBladeStormArcLayer::Begin(float scale)
{
    CacheBlades();
    CacheRibbons();
    CacheSlashRoot();
    widthScale = std::max(scale, 0.1f);
    Object().SetLocalAngles({});
    nextReplayTime = revealDelay + replayPhase;
    phaseDegrees = initialAngle;
    // Has to come before the flag below, which it clears.
    Stop(true);
    replaying = true;
    ApplyPhase(phaseDegrees);
}

void SwordSaintBladeStormArcLayer::Tick(float skillElapsed, float deltaTime, float visibility, bool allowReplay,
                                        float speedMultiplier)
{
    // Negative multipliers count as 0; a negative rotationSpeed turns the other way. 350 degrees
    // plus 220 a second for 0.1 s gives 372, kept as 12.
    phaseDegrees = Repeat(phaseDegrees + std::max(speedMultiplier, 0.0f) * rotationSpeed * deltaTime, 360.0f);
    // Wrapping a tiny negative angle can round up to exactly 360.
    if (phaseDegrees >= 360.0f)
        phaseDegrees = 0.0f;
    ApplyPhase(phaseDegrees);

    const float reveal = Clamp01((skillElapsed - revealDelay) / RevealTime);
    ApplyVisibility(SmoothStep(reveal) * visibility);

    if (allowReplay && replaying && skillElapsed >= nextReplayTime)
    {
        RestartSlashes();
        // Skips the replays a long frame missed: due at 0.62 with an interval of 0.62, a frame at
        // 2.0 restarts the slashes once and sets 2.48. The lower limit on replayInterval is what
        // makes the loop end.
        while (nextReplayTime <= skillElapsed)
            nextReplayTime += replayInterval;
    }
}

void SwordSaintBladeStormArcLayer::Stop(bool clear)
{
    replaying = false;
    for (const Handle<ParticleSystem>& handle : slashParticles)
    {
        ParticleSystem* system = handle.Get();
        if (system == nullptr)
            continue;
        if (clear)
            system->Clear(ParticleScope::WithChildren);
        else
            system->StopEmitting(ParticleScope::WithChildren);
    }
}

void SwordSaintBladeStormArcLayer::Describe(Fields& fields)
{
    fields("rotationSpeed", rotationSpeed);
    fields("replayInterval", replayInterval);
    fields("replayPhase", replayPhase);
    fields("initialAngle", initialAngle);
    fields("revealDelay", revealDelay);
    fields("ellipseScale", ellipseScale);
    fields("backSortingOrder", backSortingOrder);
    fields("frontSortingOrder", frontSortingOrder);
    fields("bladeSegments", bladeSegments);
    fields("ribbonMeshes", ribbonMeshes);
    fields("ribbonRenderers", ribbonRenderers);
    fields("slashParticles", slashParticles);
    // The front order is limited by the back one, so this waits until all the fields are in place.
    if (fields.Source() != nullptr)
        ApplyLimits();
}

void SwordSaintBladeStormArcLayer::ApplyLimits()
{
    replayInterval = std::max(replayInterval, MinReplayInterval);
    replayPhase = std::max(replayPhase, 0.0f);
    revealDelay = std::max(revealDelay, 0.0f);
    ellipseScale = Clamp(ellipseScale, MinEllipseScale, MaxEllipseScale);
    frontSortingOrder = std::max(frontSortingOrder, backSortingOrder + MinSortingGap);
}

void SwordSaintBladeStormArcLayer::CacheBlades()
{
    // The first call sees the authored lines. Later they hold turned points and scaled widths, and
    // reading them again would take those for the authored ones.
    if (baseWidths.size() == bladeSegments.size())
        return;
    baseWidths.assign(bladeSegments.size(), 0.0f);
    basePositions.assign(bladeSegments.size(), {});
    sortingOffsets.resize(bladeSegments.size());
    for (size_t index = 0; index < bladeSegments.size(); ++index)
    {
        sortingOffsets[index] = static_cast<int>(index) % SortingOffsetCycle;
        if (const LineRenderer* line = bladeSegments[index].Get())
        {
            baseWidths[index] = line->widthMultiplier;
            basePositions[index] = line->positions;
        }
    }
}

void SwordSaintBladeStormArcLayer::CacheRibbons()
{
    if (ribbonsCached && cachedRibbonCount == ribbonMeshes.size() && ribbonBaseColors.size() == ribbonRenderers.size())
        return;
    ribbonsCached = true;
    cachedRibbonCount = ribbonMeshes.size();

    runtimeRibbonMeshes.assign(ribbonMeshes.size(), {});
    ribbonCoordinates.assign(ribbonMeshes.size(), {});
    ribbonMidAngles.assign(ribbonMeshes.size(), 0.0f);
    for (size_t index = 0; index < ribbonMeshes.size(); ++index)
    {
        MeshRenderer* ribbon = ribbonMeshes[index].Get();
        // One set of coordinates is needed for each vertex. A ribbon skipped here keeps an empty
        // handle, and ApplyPhase passes over it.
        if (ribbon == nullptr || ribbon->mesh.uvs1.size() != ribbon->mesh.vertices.size() ||
            ribbon->mesh.vertices.empty())
            continue;
        // Every renderer owns its mesh, so the ribbon is reshaped in place and nothing is shared or left to free.
        if (!ribbon->mesh.name.ends_with(RuntimeMeshSuffix))
            ribbon->mesh.name += RuntimeMeshSuffix;
        runtimeRibbonMeshes[index] = *ribbon;
        ribbonCoordinates[index] = ribbon->mesh.uvs1;

        // Summing sines and cosines averages angles across the wrap: 350 and 10 degrees give 0,
        // where a plain mean would give 180.
        float sines = 0.0f;
        float cosines = 0.0f;
        for (const Vec4& coordinates : ribbonCoordinates[index])
        {
            sines += std::sin(coordinates.x);
            cosines += std::cos(coordinates.x);
        }
        ribbonMidAngles[index] = std::atan2(sines, cosines);
    }

    ribbonBaseColors.assign(ribbonRenderers.size(), Color::White());
    for (size_t index = 0; index < ribbonRenderers.size(); ++index)
    {
        const Renderer* renderer = ribbonRenderers[index].Get();
        // Read from the material, not from the renderer's properties, which hold the faded colour
        // after ApplyVisibility.
        if (renderer != nullptr && renderer->material)
            ribbonBaseColors[index] = renderer->material->properties.GetColor(ColorProperty, Color::White());
    }
}

// Climbs from the first slash to the ancestor directly below this layer, which ApplyPhase turns.
// The other slashes turn with it only if they hang below the same ancestor. If none is found, the
// slashes are not turned and the search is not repeated.
void SwordSaintBladeStormArcLayer::CacheSlashRoot()
{
    if (slashRootCached)
        return;
    slashRootCached = true;
    slashRoot = {};
    const ParticleSystem* first = slashParticles.empty() ? nullptr : slashParticles.front().Get();
    for (SceneObject* object = first != nullptr ? &first->Object() : nullptr; object != nullptr;
         object = object->Parent())
    {
        if (object->Parent() == &Object())
        {
            slashRoot = *object;
            return;
        }
    }
}

void SwordSaintBladeStormArcLayer::RestartSlashes()
{
    for (const Handle<ParticleSystem>& handle : slashParticles)
    {
        if (ParticleSystem* system = handle.Get())
            system->Restart(ParticleScope::WithChildren);
    }
}

void SwordSaintBladeStormArcLayer::ApplyPhase(float degrees)
{
    const float radians = degrees * DegreesToRadians;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);

    for (size_t index = 0; index < bladeSegments.size() && index < basePositions.size(); ++index)
    {
        LineRenderer* line = bladeSegments[index].Get();
        const std::vector<Vec3>& points = basePositions[index];
        if (line == nullptr || points.empty())
            continue;
        line->positions.resize(points.size());
        for (size_t point = 0; point < points.size(); ++point)
            line->positions[point] = Turned(points[point], cosine, sine);
        // The middle point decides for the whole blade: below the centre is in front. With the
        // default orders, a blade with offset 1 gets 21 there and 8 behind.
        const bool inFront = line->positions[points.size() / 2].y < 0.0f;
        line->sortingOrder = (inFront ? frontSortingOrder : backSortingOrder) + sortingOffsets[index];
    }

    for (size_t index = 0; index < runtimeRibbonMeshes.size(); ++index)
    {
        if (runtimeRibbonMeshes[index])
            PoseRibbon(index, radians);
    }

    if (SceneObject* root = slashRoot.Get())
        root->SetLocalRotation(degrees);
    // Slashes change sides by the phase alone, in front between 180 and 360 degrees.
    const int slashOrder = (sine < 0.0f ? frontSortingOrder : backSortingOrder) + SlashSortingLift;
    for (const Handle<ParticleSystem>& handle : slashParticles)
    {
        if (ParticleSystem* system = handle.Get())
            system->sortingOrder = slashOrder;
    }
}

// Places each vertex on the ellipse (radius * cos, radius * ellipseScale * sin), then moves it
// along the ellipse's inward normal by pull * inset. At theta 0 with radius 2, pull 0.5 and inset
// 0.4, x is 2 - 0.2 = 1.8 and y is 0.
void SwordSaintBladeStormArcLayer::PoseRibbon(size_t index, float phaseRadians)
{
    MeshRenderer& ribbon = *runtimeRibbonMeshes[index];
    const std::vector<Vec4>& coordinates = ribbonCoordinates[index];
    ribbon.mesh.vertices.resize(coordinates.size());
    for (size_t vertex = 0; vertex < coordinates.size(); ++vertex)
    {
        const auto [angle, pull, radius, inset] = coordinates[vertex];
        const float theta = angle + phaseRadians;
        const float across = radius * std::cos(theta);
        const float along = -radius * std::sin(theta);
        // The floor covers a radius of 0, where the normal has no length.
        const float normal =
            1.0f / std::max(std::sqrt(along * along + across * ellipseScale * (across * ellipseScale)), ShortestNormal);
        const float inward = pull * inset * normal;
        ribbon.mesh.vertices[vertex] = {across - inward * across * ellipseScale,
                                        radius * ellipseScale * std::sin(theta) + inward * along, 0.0f};
    }

    if (index < ribbonRenderers.size())
    {
        if (Renderer* renderer = ribbonRenderers[index].Get())
        {
            const bool inFront = std::sin(ribbonMidAngles[index] + phaseRadians) < 0.0f;
            renderer->sortingOrder = inFront ? frontSortingOrder : backSortingOrder;
        }
    }
}

void SwordSaintBladeStormArcLayer::ApplyVisibility(float visibility)
{
    const bool shown = visibility > HiddenVisibility;
    for (size_t index = 0; index < bladeSegments.size() && index < baseWidths.size(); ++index)
    {
        if (LineRenderer* line = bladeSegments[index].Get())
        {
            line->SetEnabled(shown);
            // Starts from the authored width each time, so the factors do not pile up: 0.2 at
            // scale 3 and visibility 0.5 gives 0.3.
            line->widthMultiplier = baseWidths[index] * widthScale * visibility;
        }
    }

    for (size_t index = 0; index < ribbonRenderers.size() && index < ribbonBaseColors.size(); ++index)
    {
        Renderer* renderer = ribbonRenderers[index].Get();
        if (renderer == nullptr)
            continue;
        renderer->SetEnabled(shown);
        Color color = ribbonBaseColors[index];
        color.a *= Clamp01(visibility);
        renderer->properties.SetColor(ColorProperty, color);
    }
}

} // namespace Keepstone
