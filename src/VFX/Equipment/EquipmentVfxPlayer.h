// Plays one clip at its own object, on a clock of its own: for looking at a clip while authoring it.
#pragma once

#include "VFX/Equipment/EquipmentVfxPool.h"

namespace Keepstone
{

class EquipmentVfxPlayer final : public Component
{
public:
    std::string resourcePath = "VFX/EquipmentSkills/Library/VFX_EQ_iron_sword";
    Vec2 size{1.0f, 1.0f};
    bool playOnEnable = true;
    bool loop = false;
    bool useUnscaledTime = false;
    float playbackSpeed = 1.0f;
    /// The path of the clip's beams, in the object's space.
    Vec2 beamStartOffset{-1.0f, 0.0f};
    Vec2 beamEndOffset{};

    /// From the beginning.
    void Play();
    void Stop();
    void Pause() { playing = false; }
    void Resume() { playing = current.IsAlive(); }
    bool IsPlaying() const { return playing; }

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void Place() const;

    std::optional<EquipmentVfxPool> pool;
    EquipmentVfxHandle current;
    CombatMoment now;
    bool playing = false;
};

} // namespace Keepstone
