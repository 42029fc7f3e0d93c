// What a hero announces while it channels a blade storm: one start, three pulses, one end.
#pragma once

#include "Engine/Base/Handle.h"
#include "Engine/Base/Math.h"

#include <span>

namespace Keepstone
{

class HeroUnit;

struct BladeStormCastStartedEvent
{
    Handle<HeroUnit> Caster;
    float Radius = 0.0f;
    float Duration = 0.0f;
};

struct BladeStormDamagePulseEvent
{
    Handle<HeroUnit> Caster;
    int PulseIndex = 0;
    int PulseCount = 0;
    float Radius = 0.0f;
    /// Where the damaged enemies stood, in hit order. Valid only while the event is being raised.
    std::span<const Vec3> HitPositions;
};

struct BladeStormEndedEvent
{
    Handle<HeroUnit> Caster;
    /// False when the storm ran its full time.
    bool Interrupted = false;
};

} // namespace Keepstone
