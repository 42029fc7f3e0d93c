/// Shows the rings under the heroes who carry an aura artifact. The class is also the silent form.
/// The run describes the whole picture at least once a frame, as a pass: BeginSync, one Sync per deployed hero,
/// EndSync.
#pragma once

namespace Keepstone
{

class HeroUnit;

class AuraPresenter
{
public:
    virtual ~AuraPresenter() = default;

    virtual void BeginSync(int /*contextId*/, double /*contextTime*/, bool /*paused*/) {}

    /// A stage below 0 means that the hero does not carry that aura.
    virtual void Sync(HeroUnit& /*hero*/, int /*hornStage*/, int /*bannerStage*/) {}

    /// Removes the rings that the pass did not name.
    virtual void EndSync() {}

    /// Every frame in which the combat clock has advanced.
    virtual void TickCombat() {}

    /// Removes every ring. The presenter stays usable.
    virtual void Clear() {}
};

} // namespace Keepstone
