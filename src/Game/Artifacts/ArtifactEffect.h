// Something that an artifact set going. It lives for as long as its context has anything pending for it.
#pragma once

#include <memory>

namespace Keepstone
{

class ArtifactEffect : public std::enable_shared_from_this<ArtifactEffect>
{
public:
    virtual ~ArtifactEffect() = default;

    /// Runs at the instant of the hit that caused it.
    virtual void Start() {}

    /// Runs a segment that the effect has scheduled, with the clock standing at its due time.
    virtual void PlaySegment(int /*segment*/) {}

    /// For blades and zones: follows the clock at each of its steps. Returns whether the effect goes on.
    virtual bool Advance() { return false; }
};

using ArtifactEffectPtr = std::shared_ptr<ArtifactEffect>;

} // namespace Keepstone
