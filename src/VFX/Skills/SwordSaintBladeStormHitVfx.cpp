/*
 * Shows one hit at a time and hands itself back when it is over. Play places the object, stores
 * the callback and restarts the systems; OnFrame measures the time until they have died down or
 * the limit is reached; ReturnToPool then calls the callback. Disabling the object ends the play
 * without that call.
 */
#include "VFX/Skills/SwordSaintBladeStormHitVfx.h"

#include "Engine/Base/Clock.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Resources/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Run/GameManager.h"

#include <utility>

namespace Keepstone
{

void SwordSaintBladeStormHitVfx::Configure(std::vector<Handle<ParticleSystem>> systems, float lifetime)
{
    particles = std::move(systems);
    maximumLifetime = std::max(lifetime, ShortestLifetime);
}

void SwordSaintBladeStormHitVfx::Play(Vec3 position, ReleaseCallback onFinished)
{
    Object().SetPosition(position);
    Object().SetLocalAngles({});
    releaseCallback = std::move(onFinished);
    elapsed = 0.0f;
    playing = true;
    Object().SetActive(true);

    // With no usable system listed, all those below the object are collected, inactive ones too,
    // and kept for later plays.
    if (std::ranges::none_of(particles, [](const Handle<ParticleSystem>& system) { return bool(system); }))
    {
        particles.clear();
        Object().ForEachInChildren<ParticleSystem>(Search::IncludeInactive,
                                                   [this](ParticleSystem& system) { particles.emplace_back(system); });
    }
    for (const Handle<ParticleSystem>& handle : particles)
    {
        if (ParticleSystem* system = handle.Get())
            system->Restart(ParticleScope::WithChildren);
    }
}

void SwordSaintBladeStormHitVfx::ReturnToPool()
{
    if (!std::exchange(playing, false))
        return;
    // Both members are cleared before the call, so the callback runs once per play and may start a
    // new one with its own callback.
    if (ReleaseCallback callback = std::exchange(releaseCallback, {}))
        callback(*this);
}

void SwordSaintBladeStormHitVfx::Describe(Fields& fields)
{
    fields("particles", particles);
    fields("maximumLifetime", maximumLifetime);
    if (fields.Source() != nullptr)
        maximumLifetime = std::max(maximumLifetime, ShortestLifetime);
}

void SwordSaintBladeStormHitVfx::OnFrame()
{
    if (!playing)
        return;
    // A paused battle does not use up the lifetime.
    if (const GameManager* run = GameManager::Instance(); run != nullptr && run->IsBattlePaused())
        return;

    elapsed += Clock::Get().DeltaTime();
    const bool alive = std::ranges::any_of(particles, [](const Handle<ParticleSystem>& handle) {
        return handle && handle->IsAlive(ParticleScope::WithChildren);
    });
    // The shortest play keeps systems that have not emitted yet from ending the hit at once; the
    // limit ends ones that loop.
    if ((!alive && elapsed >= ShortestPlay) || elapsed >= maximumLifetime)
        ReturnToPool();
}

void SwordSaintBladeStormHitVfx::OnDisable()
{
    releaseCallback = {};
    playing = false;
    for (const Handle<ParticleSystem>& handle : particles)
    {
        if (ParticleSystem* system = handle.Get())
            system->Clear(ParticleScope::WithChildren);
    }
}

} // namespace Keepstone
