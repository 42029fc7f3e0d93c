// What artifact procs and enemy support casts need drawn. This base class is the silent form.
// Every effect lives on the clock of a combat context; `time` is that clock, and `stage` the artifact's, 1 to 3.
#pragma once

#include "Core/Data/InstanceId.h"
#include "Engine/Base/Math.h"

#include <cstdint>

namespace Keepstone
{

class EnemyUnit;
class HeroUnit;

enum class CircleStyle
{
    Flame,
    Frost,
    Electric,
    Wind,
    Earth,
};

enum class BeamStyle
{
    Electric,
    RuneSword,
    Chase,
    Wind,
    Earth,
};

enum class RectangleStyle
{
    Frost,
    IceBurst,
};

/// A moment on the clock of one combat context.
struct CombatMoment
{
    int context = 0;
    double time = 0.0;
};

/// Tells one wind blade from all others of its context.
struct WindBladeId
{
    std::int64_t cast = 0;
    InstanceId item;
    int segment = 0;

    auto operator<=>(const WindBladeId&) const = default;
};

// The silent form names its parameters for the reader.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

class ArtifactVisuals
{
public:
    static constexpr int NoContext = -1;

    virtual ~ArtifactVisuals() = default;

    virtual void Circle(CombatMoment when, Vec2 center, float radius, CircleStyle style, int stage) {}
    virtual void Beam(CombatMoment when, Vec2 from, Vec2 to, BeamStyle style, int stage) {}

    /// `angle` is half the opening, in degrees.
    virtual void Cone(CombatMoment when, Vec2 origin, Vec2 direction, float length, float angle, float duration,
                      int stage)
    {
    }
    virtual void Rectangle(CombatMoment when, Vec2 center, Vec2 direction, float length, float width,
                           RectangleStyle style, float duration, int stage)
    {
    }
    virtual void Earth(CombatMoment when, Vec2 center, Vec2 direction, float length, float width, bool reverse,
                       int stage)
    {
    }
    virtual void Phantom(CombatMoment when, Vec2 center, float radius, int stage) {}
    virtual void Slash(CombatMoment when, Vec2 center, Vec2 direction, float radius, int segment) {}
    virtual void Cross(CombatMoment when, Vec2 center, Vec2 direction, float length, float width) {}
    virtual void Hunt(CombatMoment when, Vec2 point, Vec2 direction, int stacks, int stage, bool echo) {}

    /// A rune appearing, `count` being those now held; or `count` runes merging as they are consumed.
    virtual void Rune(CombatMoment when, Vec2 point, int count, bool consume, int stage) {}

    /// Moves a blade's trail. Called at every step of the clock for as long as the blade flies.
    virtual void Wind(CombatMoment when, const WindBladeId& blade, Vec2 position, Vec2 direction, float width,
                      int stage)
    {
    }
    virtual void FixedMainHitSpark(CombatMoment when, Vec2 impact) {}

    /// Markers last only while each pass from BeginStateSync to EndStateSync mentions them, and never past `expires`.
    virtual void BeginStateSync(int context) {}
    virtual void SyncRune(CombatMoment when, const InstanceId& item, std::int64_t serial, HeroUnit& hero, int slot,
                          int count, double expires)
    {
    }
    virtual void SyncFocus(CombatMoment when, const InstanceId& item, EnemyUnit& target, int stacks, double expires) {}
    virtual void EndStateSync(int context) {}

    /// Releases the item's markers in every context.
    virtual void ClearItem(const InstanceId& item) {}

    /// Shows the effects of one context only; NoContext hides them all.
    virtual void SetActiveContext(int context) {}

    /// Shows the context and brings its effects up to the time.
    virtual void Update(CombatMoment now) {}
    virtual void DiscardContext(int context) {}

    /// Removes everything, for good: later calls draw nothing.
    virtual void Clear() {}
};

#pragma GCC diagnostic pop

} // namespace Keepstone
