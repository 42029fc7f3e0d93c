/*
 * Hands the members of the emission structs to a Fields object under fixed names, then brings an
 * emission's cycle length and particle limit into their allowed ranges.
 */
#include "Engine/Particles/ParticleEmission.h"

#include "Engine/Resources/Fields.h"

namespace Keepstone
{

void ParticleBurst::Describe(Fields& fields)
{
    fields("time", time);
    fields("count", count);
}

void ColorRange::Describe(Fields& fields)
{
    fields("min", min);
    fields("max", max);
}

void ParticleEmission::Describe(Fields& fields)
{
    fields("delay", delay);
    fields("duration", duration);
    fields("loop", loop);
    fields("rate", rate);
    fields("bursts", bursts);
    fields("capacity", capacity);
    fields("shape", shape);
    fields("radius", radius);
    fields("hollow", hollow);
    fields("box", box);
    fields("heading", heading);
    fields("spread", spread);
    fields("lifetime", lifetime);
    fields("speed", speed);
    fields("size", size);
    fields("rotation", rotation);
    fields("spin", spin);
    fields("height", height);
    fields("rise", rise);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("worldSpace", worldSpace);

    // Done last, so that a value written by the calls above is limited too: a duration of 0
    // becomes 0.01, and a capacity of 5000 becomes 1024.
    duration = std::max(duration, MinDuration);
    capacity = Clamp(capacity, 0, MaxCapacity);
}

} // namespace Keepstone
