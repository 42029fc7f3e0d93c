// The flash on an enemy struck by a blade-storm pulse. It plays its particles once, on scaled time, and hands itself
// back when they have died or its longest life is over.
#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Scene/Component.h"

#include <functional>
#include <vector>

namespace Keepstone
{

class ParticleSystem;

class SwordSaintBladeStormHitVfx final : public Component
{
public:
    using ReleaseCallback = std::function<void(SwordSaintBladeStormHitVfx&)>;

    static constexpr float ShortestLifetime = 0.1f;
    /// It is never handed back sooner, so that its particles have a frame to be born in.
    static constexpr float ShortestPlay = 0.08f;

    /// Empty stands for every system below the root.
    std::vector<Handle<ParticleSystem>> particles;
    /// Seconds.
    float maximumLifetime = 1.1f;

    /// Sets the fields, the lifetime no shorter than ShortestLifetime. The same limit holds for a loaded effect.
    void Configure(std::vector<Handle<ParticleSystem>> systems, float lifetime);

    void Play(Vec3 position, ReleaseCallback onFinished);
    /// Once per play.
    void ReturnToPool();

    bool IsPlaying() const { return playing; }
    float Elapsed() const { return elapsed; }

    void Describe(Fields& fields) override;

private:
    void OnFrame() override;
    void OnDisable() override;

    ReleaseCallback releaseCallback;
    float elapsed = 0.0f;
    bool playing = false;
};

} // namespace Keepstone
