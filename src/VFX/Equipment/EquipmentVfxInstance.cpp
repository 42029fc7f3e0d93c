/*
 * Poses one clip's objects from absolute times instead of letting them run. The constructor
 * records the authored poses, colours and sprites, and Sample works the layers and beam colours
 * out afresh from those records, so the last frame shown has no influence on the next. Particles
 * are the exception: they are stepped by the time passed since `simulated`. Begin overwrites
 * placement, tint, end time and beam points, so a caller's own settings for a use have to come
 * after it.
 */
#include "VFX/Equipment/EquipmentVfxInstance.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"

namespace Keepstone
{
namespace
{

constexpr PropertyId ErosionId = "_Erosion";
constexpr float RootDepth = -0.17f;
// Beam points are world positions, so they carry a depth of their own and do not inherit RootDepth
// from the object.
constexpr float BeamDepth = -0.19f;
constexpr float MinSize = 0.001f;
constexpr float NegligibleLength = 0.00001f;

void LayAlong(LineRenderer& line, std::span<const Vec2> points)
{
    // Sets the exact count, so a shorter path leaves no points of a longer one behind.
    line.positions.resize(points.size());
    std::ranges::transform(points, line.positions.begin(), [](Vec2 point) { return Vec3(point, BeamDepth); });
}

} // namespace

EquipmentVfxInstance::EquipmentVfxInstance(EquipmentVfxClip& source) : clip(source)
{
    for (EquipmentVfxLayer& layer : source.layers)
        CaptureLayer(layer);

    for (const EquipmentVfxBeamLayer& beam : source.beamLayers)
    {
        // A missing line still adds an entry, because FadeBeams looks colours up by the beam's
        // index.
        beamColors.push_back(beam.line ? beam.line->startColor : Color::White());
        // SetPath writes world points, which the object's own position, rotation and scale must
        // not move again.
        if (beam.line)
            beam.line->useWorldSpace = true;
    }
    CaptureParticles(source);

    // Renderers stay enabled because they draw what Sample poses. Inactive objects are searched
    // too, since the pool creates the clip inactive.
    source.Object().ForEachInChildren<Component>(Search::IncludeInactive, [](Component& component) {
        if (dynamic_cast<Renderer*>(&component) == nullptr)
            component.SetEnabled(false);
    });
}

void EquipmentVfxInstance::SetPosition(Vec2 position)
{
    Object().SetPosition(Vec3(position, RootDepth));
}

void EquipmentVfxInstance::SetDirection(Vec2 direction)
{
    Object().SetRotation(direction != Vec2{} ? AngleOf(direction) : 0.0f);
}

void EquipmentVfxInstance::SetSize(Vec2 size)
{
    // Drops the sign and keeps each axis off zero: a size of {-2, 0} becomes a scale of {2, 0.001,
    // 1}.
    Object().SetLocalScale({std::max(std::abs(size.x), MinSize), std::max(std::abs(size.y), MinSize), 1.0f});
}

void EquipmentVfxInstance::SetPath(std::span<const Vec2> worldPoints)
{
    if (worldPoints.size() < 2)
        return;
    // A path of almost no length is laid as it stands, as is one for a branch of almost no reach;
    // PointsAlong is used only when both are long enough.
    const bool canBranch = PathLength(worldPoints) > NegligibleLength;
    for (const EquipmentVfxBeamLayer& beam : clip->beamLayers)
    {
        LineRenderer* line = beam.line.Get();
        if (line == nullptr)
            continue;
        line->widthMultiplier = beam.width;
        if (canBranch && std::abs(beam.branch.reach) > NegligibleLength)
            LayAlong(*line, beam.branch.PointsAlong(worldPoints));
        else
            LayAlong(*line, worldPoints);
    }
}

void EquipmentVfxInstance::SetEndTime(double time)
{
    // An expiry that is already past still leaves the shortest clip time. `duration` stays as it
    // was, and only the layers' remaining time follows the new end: for a clip begun at 10 with a
    // duration of 2 and extended to 15, at 12 the beams are at progress 1 while the layers have 3
    // seconds left.
    endTime = std::max(startTime + ShortestClipTime, time);
}

void EquipmentVfxInstance::SetVisibleLayers(std::string_view namePrefix, int count)
{
    for (const EquipmentVfxLayer& layer : clip->layers)
    {
        // The count drops only on a matching layer. With a count of 2 and three matches, the first
        // two are shown and the third is hidden; other layers keep their state.
        if (layer.sprite && layer.sprite->Object().Name().starts_with(namePrefix))
            layer.sprite->SetEnabled(count-- > 0);
    }
}

void EquipmentVfxInstance::SetTint(const Color& color)
{
    tint = color;
    for (const AuthoredParticles& authored : particles)
    {
        if (authored.system)
            authored.system->startColor = authored.color.Tinted(tint);
    }
    // Poses again at the time already reached, so the new tint shows at once while the particles
    // step by zero.
    Sample(simulated);
}

void EquipmentVfxInstance::Begin(CombatMoment when, const ClipPlacement& placement)
{
    // Handles compare this number, so those of earlier uses turn dead here, and a new handle must
    // be made after Begin.
    ++use;
    alive = true;
    context = when.context;
    startTime = when.time;
    simulated = when.time;
    // A placement of 0.3 replaces the clip's own duration, and 0 keeps it. Sample divides by the
    // result.
    duration = std::max(placement.duration > 0.0f ? placement.duration : clip->duration, ShortestClipTime);
    endTime = startTime + duration;

    SetPosition(placement.position);
    SetDirection(placement.direction);
    SetSize(placement.size);

    // Undoes what the last use may have left: layers hidden by SetVisibleLayers and sprites
    // replaced by frames.
    for (size_t index = 0; index < clip->layers.size(); ++index)
    {
        if (SpriteRenderer* renderer = clip->layers[index].sprite.Get())
        {
            renderer->SetEnabled(true);
            renderer->sprite = authoredLayers[index].sprite;
        }
    }
    // Without this a reused clip would show its previous path until SetPath is called.
    for (const EquipmentVfxBeamLayer& beam : clip->beamLayers)
    {
        if (beam.line)
            beam.line->positions.clear();
    }
    for (const AuthoredParticles& authored : particles)
    {
        if (ParticleSystem* system = authored.system.Get())
        {
            // Paused straight after the restart, so that only Sample moves the particles on.
            system->Restart();
            system->Pause();
        }
    }
    // Stays last: it samples the first pose, which needs the start, end, duration and `alive` set
    // above.
    SetTint(Color::White());
}

void EquipmentVfxInstance::Sample(double time)
{
    if (!IsAlive())
        return;

    // A time before the start shows the first pose. The differences are taken in double and only
    // then narrowed, which keeps short steps exact on a clock that has run long.
    const double shownTime = std::max(time, startTime);
    const auto elapsed = static_cast<float>(shownTime - startTime);
    const auto remaining = static_cast<float>(endTime - shownTime);
    const std::vector<EquipmentVfxLayer>& layers = clip->layers;
    for (size_t index = 0; index < layers.size(); ++index)
        PoseLayer(layers[index], authoredLayers[index], layers[index].PoseAt(elapsed, remaining));
    FadeBeams(Clamp01(elapsed / duration));

    for (const AuthoredParticles& authored : particles)
    {
        if (ParticleSystem* system = authored.system.Get())
            system->Simulate(static_cast<float>(time - simulated));
    }
    simulated = time;
}

void EquipmentVfxInstance::SetVisible(bool visible)
{
    Object().SetActive(visible);
}

void EquipmentVfxInstance::Stop()
{
    // Ends the use for its handles while the object itself is kept for another Begin.
    alive = false;
    for (const AuthoredParticles& authored : particles)
    {
        if (authored.system)
            authored.system->Clear();
    }
    SetVisible(false);
}

void EquipmentVfxInstance::CaptureLayer(EquipmentVfxLayer& layer)
{
    AuthoredLayer& authored = authoredLayers.emplace_back();
    if (const SpriteRenderer* renderer = layer.sprite.Get())
    {
        authored.color = renderer->color;
        authored.sprite = renderer->sprite;
        // Falls back to the sprite's own object, and must do so before the target's pose is read
        // below. It is stored in the clip's layer, where PoseLayer looks for it.
        if (!layer.target)
            layer.target = renderer->Object();
    }
    if (const SceneObject* target = layer.target.Get())
    {
        authored.position = target->LocalPosition();
        authored.scale = target->LocalScale();
        authored.rotation = target->LocalRotation();
    }
}

void EquipmentVfxInstance::CaptureParticles(EquipmentVfxClip& source)
{
    const auto capture = [this](ParticleSystem& system) { particles.push_back({system, system.startColor}); };
    // A clip that lists no particles gets every system beneath it; otherwise only the listed ones
    // are driven.
    if (source.particles.empty())
        source.Object().ForEachInChildren<ParticleSystem>(Search::IncludeInactive, capture);
    for (const Handle<ParticleSystem>& system : source.particles)
    {
        if (system)
            capture(*system);
    }
}

void EquipmentVfxInstance::PoseLayer(const EquipmentVfxLayer& layer, const AuthoredLayer& authored,
                                     const LayerPose& pose) const
{
    if (SceneObject* target = layer.target.Get())
    {
        // Offsets start from the authored pose and do not add up over frames: an authored x of 1
        // with a velocity of 2 is at 2 when the age is 0.5, however often it is sampled.
        target->SetLocalScale(authored.scale * Vec3(layer.ScaleAt(pose), 1.0f));
        target->SetLocalPosition(authored.position + Vec3(layer.velocity * pose.age, 0.0f));
        if (layer.rotationSpeed != 0.0f)
            target->SetLocalRotation(authored.rotation + layer.rotationSpeed * pose.age);
    }

    SpriteRenderer* renderer = layer.sprite.Get();
    if (renderer == nullptr)
        return;
    if (!layer.frames.empty())
    {
        const Asset<Sprite>& frame = layer.frames[layer.FrameAt(pose)];
        // An empty frame shows the authored sprite, not the frame before it.
        renderer->sprite = frame ? frame : authored.sprite;
    }
    renderer->color = (authored.color * tint).Faded(pose.opacity);
    if (layer.Erodes())
        renderer->properties.SetFloat(ErosionId, pose.erosion);
}

void EquipmentVfxInstance::FadeBeams(float clipProgress) const
{
    const std::vector<EquipmentVfxBeamLayer>& beams = clip->beamLayers;
    for (size_t index = 0; index < beams.size(); ++index)
    {
        if (LineRenderer* line = beams[index].line.Get())
        {
            line->startColor = (beamColors[index] * tint).Faded(beams[index].OpacityAt(clipProgress));
            line->endColor = line->startColor;
        }
    }
}

} // namespace Keepstone
