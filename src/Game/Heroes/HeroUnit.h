// A hero on a tower slot. It fights on its own in its frame step, and is the front for the parts that do so:
// the attack clock, the volleys, the hit pipeline, the active skill and the animator.
#pragma once

#include "Core/Data/EquippedItem.h"
#include "Core/Data/HeroDefinition.h"
#include "Engine/Base/Event.h"
#include "Engine/Base/Math.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Combat/CombatDamageSource.h"
#include "Game/Heroes/BladeStormEvents.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Keepstone
{

class ArrowRainEffect;
class HeroAnimator;
class HeroAttackClock;
class HeroHits;
class HeroSkills;
class HeroVolleys;
class TowerSlot;

class HeroUnit final : public Component
{
public:
    static constexpr int DefaultEquipmentSlots = 6;
    static constexpr int ArrowRainRounds = 4;
    /// The point within a round at which its arrows land.
    static constexpr float ArrowRainImpactFraction = 0.6f;
    static constexpr int FlowingSlashCount = 6;
    static constexpr float LightChaseDelay = 0.2f;
    static constexpr float LightChaseDamageMultiplier = 0.3f;

    HeroDefinitionPtr def;
    /// Replaced, never changed, so that whatever is in flight keeps the stats of its moment.
    HeroStatsPtr stats;
    int level = 1;
    int acquisitionCost = 0;
    int upgradeInvestment = 0;
    /// 0 until the run first asks for it.
    int stableHeroId = 0;
    int currentMana = 0;
    /// In the order worn. Whoever changes the list directly calls RecalculateStats.
    ItemList equipment;
    Handle<TowerSlot> slot;
    int maxEquipmentSlots = DefaultEquipmentSlots;
    /// From the hero's position to the ground under its feet.
    Vec3 equipmentAuraGroundOffset{0.0f, -0.61f, 0.0f};

    Event<const BladeStormCastStartedEvent&> BladeStormCastStarted;
    Event<const BladeStormDamagePulseEvent&> BladeStormDamagePulsed;
    Event<const BladeStormEndedEvent&> BladeStormEnded;

    HeroUnit();
    ~HeroUnit() override;

    /// Binds the hero to its definition and slot, and resets its combat state but not its level.
    void Initialize(HeroDefinitionPtr definition, TowerSlot* ownerSlot);

    Vec3 Position() const { return Object().Position(); }
    Vec3 EquipmentAuraGroundPosition() const;
    /// (-1, 0) or (1, 0).
    Vec2 CombatFacingDirection() const;

    // Level and stats

    /// 1 to 5, rising with every second level.
    static int GetSkillTierAtLevel(int targetLevel);
    int SkillTier() const { return GetSkillTierAtLevel(level); }
    /// At least 1; 0 without a definition.
    int MaxMana() const;
    /// The stats at a level with the present items, auras and buff. Default stats without a definition.
    HeroStats CalculateStatsAtLevel(int targetLevel) const;
    /// Does nothing without a definition.
    void RecalculateStats();
    /// Raises the level unless it is the highest. Charging for it is the caller's business.
    void Upgrade();
    /// Returns whether either bonus changed.
    bool SetEquipmentAuraBonuses(float attackSpeed, float skillDamage);
    float AuraAttackSpeedBonus() const { return auraAttackSpeedBonus; }
    float AuraSkillDamageBonus() const { return auraSkillDamageBonus; }

    // Equipment

    /// Whether a slot is free.
    bool CanEquip() const;
    bool CanEquip(const EquipmentDefinitionPtr& definition) const;
    /// Why the item may not be worn, in the player's words. None when it may.
    std::optional<std::string_view> GetEquipRejectionReason(const EquipmentDefinitionPtr& definition) const;
    /// Wears a new item of that kind. Null when it is refused.
    EquippedItemPtr Equip(const EquipmentDefinitionPtr& definition);
    /// Takes a worn item off and drops its runes and focus. Where it goes is up to the caller.
    bool RemoveEquippedItem(EquippedItemPtr item);
    /// Always false: worn items cannot be upgraded.
    bool UpgradeEquippedItem(const EquippedItemPtr& item);

    // Combat

    /// Fights for that many seconds of game time. The frame step calls it with the scaled frame time.
    void AdvanceCombat(float deltaTime);
    /// Volleys that reached at least one enemy.
    int BasicAttackCount() const;
    /// The scaled time of the last such volley; -1 when there was none.
    float LastBasicAttackAt() const;
    int ActiveCastCount() const;
    bool IsSwordSoulAwakened() const;
    bool IsCastingBladeStorm() const;
    bool IsCastingFlowingSlash() const;
    bool IsFlameStormCastActive(std::int64_t castId) const;
    int PendingLightChaseCount() const;
    ArrowRainEffect* ActiveArrowRainVisual() const;

    HeroAnimator& Animator() { return *animator; }
    HeroVolleys& Volleys() { return *volleys; }
    HeroHits& Hits() { return *hits; }
    HeroSkills& Skills() { return *skills; }

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    float auraAttackSpeedBonus = 0.0f;
    float auraSkillDamageBonus = 0.0f;

    std::unique_ptr<HeroAnimator> animator;
    std::unique_ptr<HeroAttackClock> clock;
    std::unique_ptr<HeroVolleys> volleys;
    std::unique_ptr<HeroHits> hits;
    std::unique_ptr<HeroSkills> skills;
};

} // namespace Keepstone
