// Draws the procs of artifacts and the casts of support enemies: picks each one's clip and fits it to the geometry.
// Everything lives on the combat clock, so it freezes in a pause. A clip that cannot be had is not shown.
#pragma once

#include "VFX/Artifacts/ArtifactMarkers.h"

namespace Keepstone
{

class ArtifactSkillVisuals final : public ArtifactVisuals
{
public:
    /// A trail vanishes this many seconds after its blade's last step.
    static constexpr float WindTrailLinger = 0.075f;
    static constexpr int MaxFocusMarks = 3;

    void Circle(CombatMoment when, Vec2 center, float radius, CircleStyle style, int stage) override;
    void Beam(CombatMoment when, Vec2 from, Vec2 to, BeamStyle style, int stage) override;
    void Cone(CombatMoment when, Vec2 origin, Vec2 direction, float length, float angle, float duration,
              int stage) override;
    void Rectangle(CombatMoment when, Vec2 center, Vec2 direction, float length, float width, RectangleStyle style,
                   float duration, int stage) override;
    void Earth(CombatMoment when, Vec2 center, Vec2 direction, float length, float width, bool reverse,
               int stage) override;
    void Phantom(CombatMoment when, Vec2 center, float radius, int stage) override;
    void Slash(CombatMoment when, Vec2 center, Vec2 direction, float radius, int segment) override;
    void Cross(CombatMoment when, Vec2 center, Vec2 direction, float length, float width) override;
    void Hunt(CombatMoment when, Vec2 point, Vec2 direction, int stacks, int stage, bool echo) override;
    void Rune(CombatMoment when, Vec2 point, int count, bool consume, int stage) override;
    void Wind(CombatMoment when, const WindBladeId& blade, Vec2 position, Vec2 direction, float width,
              int stage) override;
    void FixedMainHitSpark(CombatMoment when, Vec2 impact) override;

    // Without a stage: it is told from the geometry, or else is 1.

    void Circle(CombatMoment when, Vec2 center, float radius, CircleStyle style);
    void Beam(CombatMoment when, Vec2 from, Vec2 to, BeamStyle style);
    void Cone(CombatMoment when, Vec2 origin, Vec2 direction, float length, float angle, float duration);
    void Rectangle(CombatMoment when, Vec2 center, Vec2 direction, float length, float width, RectangleStyle style,
                   float duration);
    void Earth(CombatMoment when, Vec2 center, Vec2 direction, float length, float width, bool reverse);
    void Hunt(CombatMoment when, Vec2 point, Vec2 direction, int stacks, int stage = 1);
    void Rune(CombatMoment when, Vec2 point, int count, bool consume);
    void Wind(CombatMoment when, const WindBladeId& blade, Vec2 position, Vec2 direction, float width);

    void BeginStateSync(int context) override;
    void SyncRune(CombatMoment when, const InstanceId& item, int64_t serial, HeroUnit& hero, int slot, int count,
                  double expires) override;
    void SyncFocus(CombatMoment when, const InstanceId& item, EnemyUnit& target, int stacks, double expires) override;
    void EndStateSync(int context) override;
    void ClearItem(const InstanceId& item) override;

    void SetActiveContext(int context) override;
    void Update(CombatMoment now) override;
    void DiscardContext(int context) override;
    void Clear() override;

private:
    /// Null when the clip is refused.
    EquipmentVfxInstance* Spawn(std::string_view path, CombatMoment when, ClipPlacement placement);

    EquipmentVfxPool pool;
    ArtifactMarkers markers{pool};
    /// By context and blade.
    std::map<std::pair<int, WindBladeId>, EquipmentVfxHandle> wind;
};

} // namespace Keepstone
