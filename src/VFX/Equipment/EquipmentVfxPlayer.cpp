/*
 * Plays a single clip through a private pool, on a clock that OnFrame advances and that stands
 * still while nothing plays. Each frame moves the clock, updates the pool and then places the clip
 * at the object again. Disabling drops the pool and sets the clock back to its start.
 */
#include "VFX/Equipment/EquipmentVfxPlayer.h"

#include "Engine/Base/Clock.h"
#include "Engine/Scene/SceneObject.h"

namespace Keepstone
{
namespace
{

constexpr float MinPlaybackSpeed = 0.01f;

} // namespace

void EquipmentVfxPlayer::Play()
{
    if (!pool)
        pool.emplace();
    pool->Release(current);
    current = pool->Spawn(resourcePath, now, {});
    // A clip that could not be spawned leaves this false, so OnFrame does not try it again, even
    // when looping.
    playing = current.IsAlive();
    Place();
}

void EquipmentVfxPlayer::Stop()
{
    if (pool)
        pool->Release(current);
    playing = false;
}

void EquipmentVfxPlayer::Describe(Fields& fields)
{
    fields("resourcePath", resourcePath);
    fields("size", size);
    fields("playOnEnable", playOnEnable);
    fields("loop", loop);
    fields("useUnscaledTime", useUnscaledTime);
    fields("playbackSpeed", playbackSpeed);
    fields("beamStartOffset", beamStartOffset);
    fields("beamEndOffset", beamEndOffset);
}

void EquipmentVfxPlayer::OnEnable()
{
    if (playOnEnable)
        Play();
}

void EquipmentVfxPlayer::OnDisable()
{
    Stop();
    pool.reset();
    now = {};
}

void EquipmentVfxPlayer::OnFrame()
{
    if (!playing)
        return;
    const Clock& clock = Clock::Get();
    const float frameTime = useUnscaledTime ? clock.UnscaledDeltaTime() : clock.DeltaTime();
    // A speed of zero or below still runs at 0.01, so time never goes backwards; Pause is what
    // freezes the clip.
    now.time += frameTime * std::max(playbackSpeed, MinPlaybackSpeed);
    pool->Update(now);

    // The update above may just have ended the clip. A loop then begins a new use at the present
    // time without rewinding the clock.
    playing = current.IsAlive();
    if (!playing && loop)
        Play();
    Place();
}

void EquipmentVfxPlayer::Place() const
{
    EquipmentVfxInstance* instance = current.Get();
    if (instance == nullptr)
        return;
    const Affine& toWorld = Object().LocalToWorld();
    instance->SetPosition(toWorld.origin);
    instance->SetDirection(DirectionOf(Object().Rotation()));
    instance->SetSize(size);
    instance->SetPath(std::array{toWorld.TransformPoint(beamStartOffset), toWorld.TransformPoint(beamEndOffset)});
}

} // namespace Keepstone
