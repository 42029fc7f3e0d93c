// Turns what equipment does in one run into clips. Combat effects follow the combat clock; equip and selection cues
// follow unscaled time, so that they move while the shop has paused the battle. A clip that cannot be had is not shown.
#pragma once

#include "Engine/Base/Event.h"
#include "Game/Presentation/EquipmentPresenter.h"
#include "VFX/Equipment/EnemyStatusMarkers.h"

#include <map>
#include <unordered_set>

namespace Keepstone
{

class GameManager;
struct EquipmentEconomyObservation;

class EquipmentVfxPresenter final : public EquipmentPresenter
{
public:
    static constexpr int CueContext = -100;
    /// One hero shows one item's decoration at most this often, in seconds of combat time.
    static constexpr double DecorationInterval = 0.12;

    explicit EquipmentVfxPresenter(GameManager& owner);

    void TickCues(float unscaledDeltaTime) override;
    void TickCombat() override;
    void Clear() override;

    void Equipped(HeroUnit& hero, const EquippedItemPtr& item) override;
    void SlowApplied(EnemyUnit& enemy, const SlowSourceId& source, double expiresAt) override;
    void BreachApplied(EnemyUnit& enemy, double expiresAt) override;
    void RemoveBreach(EnemyUnit& enemy) override;
    void KnockbackSettled(EnemyUnit& enemy, Vec2 previous, Vec2 current) override;
    void DamageSettled(EnemyUnit& enemy, const CombatDamageSource& source, float actual, float fixedActual,
                       bool critical, bool breachConsumed) override;
    void TargetCleared(EnemyUnit& enemy) override;

    static bool Wears(const HeroUnit* hero, std::string_view id);
    /// Empty when the hero wears none of them.
    static std::string_view FirstWorn(const HeroUnit* hero, std::span<const std::string_view> ids);

    int ActiveCombatEffects() const { return combat.ActiveCount(); }
    int ActiveCueEffects() const { return cues.ActiveCount(); }
    int TrackedSlowTargets() const { return markers.SlowCount(); }
    int TrackedBreachTargets() const { return markers.BreachCount(); }
    int PlayedEffects() const { return combat.SpawnCount() + cues.SpawnCount(); }

private:
    /// The context, the hero's id and the item's.
    using DecorationKey = std::tuple<int, uint64_t, std::string_view>;

    void BasicReleased(const HeroUnit& hero);
    void ActiveSubmitted(const HeroUnit& hero);
    void EnemyKilled(EnemyUnit& enemy);
    void EconomySettled(const EquipmentEconomyObservation& observation);

    bool CanPlay() const;
    CombatMoment Now(int context) const;
    void Play(std::string_view id, int context, const ClipPlacement& placement);
    void PlayPart(std::string_view part, int context, const ClipPlacement& placement);
    /// Throttled. The id is one of EquipmentIds, or empty for nothing.
    void Decorate(const HeroUnit* hero, std::string_view id, int context, const ClipPlacement& placement);

    void RememberItem(const EquippedItem& item);
    bool IsFrostItem(const InstanceId& id);

    Handle<GameManager> manager;
    std::vector<Subscription> subscriptions;
    EquipmentVfxPool combat;
    EquipmentVfxPool cues;
    EnemyStatusMarkers markers{combat};

    std::unordered_set<InstanceId> frostItems;
    /// By spawn id, from a kill until its gold is settled.
    std::vector<std::pair<int, Vec2>> deathPositions;
    std::map<DecorationKey, double> nextDecorations;

    Handle<HeroUnit> lastSelected;
    double cueTime = 0.0;
    int lastContext = 0;
    bool cleared = false;
};

} // namespace Keepstone
