/*
 * Runs a ParticleSimulation inside the scene and turns its live particles into textured quads.
 * OnFrame steps the simulation by the frame time unless the system is paused, and a camera that
 * finds the system visible calls Draw. Particles live either in the emitter's space or in the
 * world's. For the world the emitter's transform is applied once, at birth; otherwise it is
 * applied each time they are drawn, so they follow the emitter.
 */
#include "Engine/Particles/ParticleSystem.h"

#include "Engine/Base/Clock.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Scene/SceneObject.h"

namespace Keepstone
{
namespace
{

const Affine Identity{};

Vec2 WorldCenter(const Particle& particle, const Affine& toWorld)
{
    // The height is added after the transform, so it lifts the particle along the world's y
    // however the emitter is turned or scaled.
    return toWorld.TransformPoint(particle.position) + Vec2(0.0f, particle.height);
}

/// Maps a unit square around the origin to where the particle is drawn.
Affine QuadToWorld(const Particle& particle, Vec2 size, ParticleFacing facing, const Affine& toWorld)
{
    Vec2 right = particle.rotation != 0.0f ? DirectionOf(-particle.rotation) : Vec2(1.0f, 0.0f);
    if (facing == ParticleFacing::Velocity)
    {
        // The rise counts as motion along the world's y, just as the height does. The particle's
        // own rotation is then applied on top of the way it moves; without a way it is all that
        // remains.
        const Vec2 drift(toWorld.TransformVector(Vec3(particle.velocity, 0.0f)));
        if (const Vec2 way = Normalized(drift + Vec2(0.0f, particle.rise)); way != Vec2{})
            right = way * right.x + Perpendicular(way) * right.y;
    }

    // Only this facing lets the emitter turn and scale the quad; otherwise the size is in world
    // units.
    const Affine& axes = facing == ParticleFacing::Emitter ? toWorld : Identity;
    return {.xAxis = axes.TransformVector(Vec3(right * size.x, 0.0f)),
            .yAxis = axes.TransformVector(Vec3(Perpendicular(right) * size.y, 0.0f)),
            .origin = Vec3(WorldCenter(particle, toWorld), 0.0f)};
}

} // namespace

template <typename Command>
void ParticleSystem::ForEachIn(ParticleScope scope, Command command)
{
    if (scope == ParticleScope::WithChildren)
        Object().ForEachInChildren<ParticleSystem>(Search::IncludeInactive, command);
    else
        command(*this);
}

void ParticleSystem::Play(ParticleScope scope)
{
    ForEachIn(scope, [](ParticleSystem& system) {
        system.paused = false;
        if (system.emission)
            system.simulation.StartEmitting();
    });
}

void ParticleSystem::Restart(ParticleScope scope)
{
    Clear(scope);
    Play(scope);
}

void ParticleSystem::StopEmitting(ParticleScope scope)
{
    ForEachIn(scope, [](ParticleSystem& system) { system.simulation.StopEmitting(); });
}

void ParticleSystem::Clear(ParticleScope scope)
{
    ForEachIn(scope, [](ParticleSystem& system) {
        // Without this, the next step could fill the emptied system again.
        system.simulation.StopEmitting();
        system.simulation.SetParticles({});
    });
}

void ParticleSystem::Simulate(float seconds)
{
    if (emission && IsAlive())
        simulation.Step({*emission, startColor, emission->worldSpace ? Object().LocalToWorld() : Identity}, seconds);
}

void ParticleSystem::SetParticles(std::span<const Particle> posed)
{
    // Being paused keeps OnFrame from moving these particles and OnDisable from clearing them.
    paused = true;
    simulation.SetParticles(posed);
}

bool ParticleSystem::IsAlive(ParticleScope scope) const
{
    bool alive = simulation.IsEmitting() || !Particles().empty();
    if (!alive && scope == ParticleScope::WithChildren)
    {
        // The inner call asks with the default scope, so the walk is not started again at every
        // level.
        Object().ForEachInChildren<ParticleSystem>(Search::ActiveOnly,
                                                   [&alive](ParticleSystem& system) { alive |= system.IsAlive(); });
    }
    return alive;
}

bool ParticleSystem::IsVisibleIn(const Rect& view) const
{
    // Draw uses the look unchecked and depends on this test having passed.
    if (!look || Particles().empty())
        return false;
    const Affine& toWorld = ParticlesToWorld();
    const float scale =
        look->facing == ParticleFacing::Emitter ? std::max(Length(toWorld.xAxis), Length(toWorld.yAxis)) : 1.0f;
    return std::ranges::any_of(Particles(), [&](const Particle& particle) {
        const Sprite* sprite = look->SpriteOf(particle);
        // The full diagonal covers any turn about a pivot inside the quad: one of 3 by 4 reaches 5
        // units.
        const float reach = sprite != nullptr ? Length(look->SizeOf(particle, *sprite)) * scale : 0.0f;
        return view.Expanded(reach).Contains(WorldCenter(particle, toWorld));
    });
}

void ParticleSystem::Draw(DrawList& list) const
{
    const Affine& toWorld = ParticlesToWorld();
    // Puts the pivot at the origin: a pivot of 0.5, 0.5 makes the square run from -0.5 to 0.5.
    const Rect unitSquare{-look->pivot.x, -look->pivot.y, 1.0f, 1.0f};
    const Sprite* current = nullptr;
    Brush brush;
    TexturedRect quad;
    for (const Particle& particle : Particles())
    {
        const Sprite* sprite = look->SpriteOf(particle);
        if (sprite == nullptr)
            continue;
        if (sprite != current)
        {
            // A new sprite on the same page needs only new texture coordinates, so the brush is
            // kept. The first sprite always gets here, which opens a batch before any quad is
            // added.
            if (current == nullptr || &sprite->Page() != &current->Page())
                brush = list.Use(&sprite->Page(), material.get(), &properties);
            quad = sprite->Stretch(unitSquare);
            current = sprite;
        }
        list.AddQuad(QuadToWorld(particle, look->SizeOf(particle, *sprite), look->facing, toWorld), quad,
                     brush.Shade(look->ColorOf(particle)), brush.extra);
    }
}

void ParticleSystem::Describe(Fields& fields)
{
    Renderer::Describe(fields);
    fields("emission", emission);
    fields("look", look);
    fields("startColor", startColor);
    fields("playOnEnable", playOnEnable);
}

void ParticleSystem::OnEnable()
{
    Renderer::OnEnable();
    // A paused system keeps the particles it was given or stepped to instead of starting over.
    if (playOnEnable && !paused)
        Play();
}

void ParticleSystem::OnDisable()
{
    Renderer::OnDisable();
    if (!paused)
        Clear();
}

void ParticleSystem::OnFrame()
{
    if (!paused)
        Simulate(Clock::Get().DeltaTime());
}

const Affine& ParticleSystem::ParticlesToWorld() const
{
    // Identity outlives every call, so returning a reference to it is sound.
    return emission && emission->worldSpace ? Identity : Object().LocalToWorld();
}

} // namespace Keepstone
