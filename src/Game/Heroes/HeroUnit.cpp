/*
 * Ties a hero's parts together: the animator, attack clock, volleys, hits and skills each hold a
 * reference to the hero and reach one another through it. Each frame passes through OnFrame, which
 * turns and poses the sprite and hands the elapsed time to the clock. The hero itself owns the
 * definition, level, equipment and aura bonuses, and whatever changes one of these must
 * recalculate the shared stats. Initialize has to run before the hero can fight, since frames
 * without a definition do nothing.
 */
#include "Game/Heroes/HeroUnit.h"

#include "Core/Balance/HeroGrowthBalance.h"
#include "Core/Equipment/EquipmentAuraRules.h"
#include "Core/Equipment/EquipmentEconomy.h"
#include "Engine/Base/Clock.h"
#include "Engine/Resources/Fields.h"
#include "Game/Artifacts/ArtifactCombatSystem.h"
#include "Game/Heroes/HeroAnimator.h"
#include "Game/Heroes/HeroAttackClock.h"
#include "Game/Heroes/HeroHits.h"
#include "Game/Heroes/HeroStatRules.h"
#include "Game/Heroes/HeroVolleys.h"
#include "Game/Heroes/Skills/HeroSkills.h"
#include "Game/Presentation/EquipmentPresenter.h"
#include "Game/Presentation/HeroEffects.h"
#include "Game/Presentation/Presentation.h"
#include "Game/Run/GameManager.h"
#include "Map/TowerSlot.h"

#include <algorithm>

namespace Keepstone
{
namespace
{

/// A hero that was authored with this many slots gets the full number.
constexpr int LegacyEquipmentSlots = 3;
constexpr std::string_view SlotsFullReason = "装备槽已满。";

void RefreshAuras()
{
    if (GameManager* run = GameManager::Instance())
        run->RefreshEquipmentAuras();
}

} // namespace

HeroUnit::HeroUnit()
    : animator(std::make_unique<HeroAnimator>(*this)),
      clock(std::make_unique<HeroAttackClock>(*this)),
      volleys(std::make_unique<HeroVolleys>(*this)),
      hits(std::make_unique<HeroHits>(*this)),
      skills(std::make_unique<HeroSkills>(*this))
{
}

HeroUnit::~HeroUnit() = default;

void HeroUnit::Initialize(HeroDefinitionPtr definition, TowerSlot* ownerSlot)
{
    // Skills are reset before the stats are calculated, because an awakening left from earlier use
    // would be counted in them.
    skills->Reset();
    hits->ForgetLastTarget();

    // Set before the animator and the stats, which both depend on the hero's definition.
    def = std::move(definition);
    slot = ownerSlot;
    animator->Initialize();
    RecalculateStats();
    currentMana = 0;
    volleys->Reset();
    clock->Reset();

    if (def && def->activeKind == HeroActiveKind::BladeStorm)
        Presentation::Heroes().BindBladeStorm(*this);
}

void HeroUnit::Describe(Fields& fields)
{
    fields("maxEquipmentSlots", maxEquipmentSlots);
    fields("equipmentAuraGroundOffset", equipmentAuraGroundOffset);
}

void HeroUnit::OnEnable()
{
    // The number serves as a marker, so a hero cannot be authored with exactly this many slots.
    if (maxEquipmentSlots == LegacyEquipmentSlots)
        maxEquipmentSlots = DefaultEquipmentSlots;
    RefreshAuras();
}

void HeroUnit::OnDisable()
{
    // A disabled hero drops its last target, so that it does not return to an old enemy when it is
    // enabled again.
    hits->ForgetLastTarget();
    RefreshAuras();
    skills->Interrupt();
}

void HeroUnit::OnFrame()
{
    const GameManager* run = GameManager::Instance();
    if (!run || run->GameOver())
    {
        // The end of the run interrupts the skills, while a pause below only returns and leaves
        // them to carry on later.
        skills->Interrupt();
        return;
    }
    if (run->IsBattlePaused() || !def)
        return;

    // A flowing slash is posed from its strikes, so its hero is drawn after it has fought.
    const bool animatesLast = def->activeKind == HeroActiveKind::FlowingSlash;
    const float deltaTime = Clock::Get().DeltaTime();
    if (!animatesLast)
        animator->Animate(deltaTime);
    // Turning comes before the fight, so an attack that starts in this frame can still override
    // the direction.
    animator->UpdateFacing(*run);
    AdvanceCombat(deltaTime);
    if (animatesLast)
        animator->Animate(deltaTime);
}

Vec3 HeroUnit::EquipmentAuraGroundPosition() const
{
    return Position() + equipmentAuraGroundOffset;
}

Vec2 HeroUnit::CombatFacingDirection() const
{
    // The direction is purely horizontal and follows the sprite, not the exact line to a target.
    return {animator->LooksLeft() ? -1.0f : 1.0f, 0.0f};
}

int HeroUnit::GetSkillTierAtLevel(int targetLevel)
{
    return HeroStatRules::SkillTierAtLevel(targetLevel);
}

int HeroUnit::MaxMana() const
{
    // A hero with a definition has at least 1, so a definition with zero mana does not give an
    // empty range. Zero means that there is no definition.
    return def ? std::max(def->maxMana, 1) : 0;
}

// Changes nothing, so it can also preview another level. The preview includes the present
// equipment, auras and awakening.
HeroStats HeroUnit::CalculateStatsAtLevel(int targetLevel) const
{
    if (!def)
        return {};
    const GameManager* run = GameManager::Instance();
    const HeroBuffs buffs{auraAttackSpeedBonus, auraSkillDamageBonus, IsSwordSoulAwakened()};
    // Outside a run the default growth applies, so stats can be worked out without a GameManager.
    return HeroStatRules::Calculate(*def, targetLevel, equipment, buffs,
                                    run ? run->HeroGrowth() : HeroGrowthBalance::Default);
}

void HeroUnit::RecalculateStats()
{
    // A new object replaces the old one instead of being edited, so hits already released keep the
    // stats they hold. Without a definition the old stats stay.
    if (def)
        stats = std::make_shared<const HeroStats>(CalculateStatsAtLevel(level));
}

void HeroUnit::Upgrade()
{
    // At the top level this does nothing and reports nothing.
    if (level >= (def ? def->maxLevel : HeroGrowthBalance::DefaultMaxLevel))
        return;
    ++level;
    RecalculateStats();
}

bool HeroUnit::SetEquipmentAuraBonuses(float attackSpeed, float skillDamage)
{
    // Exact comparison is enough here, as it only spots values that were set before. False tells
    // the caller that no stats were recalculated.
    if (attackSpeed == auraAttackSpeedBonus && skillDamage == auraSkillDamageBonus)
        return false;
    auraAttackSpeedBonus = attackSpeed;
    auraSkillDamageBonus = skillDamage;
    RecalculateStats();
    return true;
}

bool HeroUnit::CanEquip() const
{
    // std::ssize gives a signed count, so the comparison with the signed slot number is sound even
    // if that is negative.
    return std::ssize(equipment) < maxEquipmentSlots;
}

bool HeroUnit::CanEquip(const EquipmentDefinitionPtr& definition) const
{
    return !GetEquipRejectionReason(definition);
}

std::optional<std::string_view> HeroUnit::GetEquipRejectionReason(const EquipmentDefinitionPtr& definition) const
{
    // The aura rules are asked first, so their reason is the one shown when the slots are full as
    // well.
    if (const auto reason = EquipmentAuraRules::GetEquipRejectionReason(equipment, definition))
        return reason;
    if (!CanEquip())
        return SlotsFullReason;
    return std::nullopt;
}

EquippedItemPtr HeroUnit::Equip(const EquipmentDefinitionPtr& definition)
{
    // The refresh sends surplus aura items back to the inventory, which may make room.
    RefreshAuras();
    // Null tells the caller that nothing was equipped; the reason is available from
    // GetEquipRejectionReason.
    if (!CanEquip(definition))
        return nullptr;

    auto item = std::make_shared<EquippedItem>();
    item->definition = definition;
    // The item gets its identity before it joins the equipment, so no calculation or effect meets
    // it without one.
    EquipmentEconomy::EnsureIdentity(item);
    equipment.push_back(item);
    // Needed besides the aura refresh: SetEquipmentAuraBonuses skips the recalculation when the
    // bonuses stay the same, and the item's own stats would then be missing.
    RecalculateStats();
    RefreshAuras();
    if (GameManager* run = GameManager::Instance())
        run->EquipmentVfx().Equipped(*this, item);
    return item;
}

// The pointer is taken by value, so the item stays alive through the erase even when the caller
// passes the element of the equipment list itself.
bool HeroUnit::RemoveEquippedItem(EquippedItemPtr item)
{
    const auto worn = std::ranges::find(equipment, item);
    if (!item || worn == equipment.end())
        return false;

    // Effects that the item has prepared but not used are cleared while it is still worn.
    if (GameManager* run = GameManager::Instance())
        run->Artifacts().ClearUnconsumed(item);
    equipment.erase(worn);
    // As in Equip, the item's own share is recalculated first, and then the auras are brought up
    // to date.
    RecalculateStats();
    RefreshAuras();
    return true;
}

bool HeroUnit::UpgradeEquippedItem(const EquippedItemPtr& /*item*/)
{
    return false;
}

// Time can be fed in here directly, without the sprite being turned or animated as in OnFrame.
void HeroUnit::AdvanceCombat(float deltaTime)
{
    if (def)
        clock->Advance(deltaTime);
}

int HeroUnit::BasicAttackCount() const
{
    return volleys->ResolvedCount();
}

float HeroUnit::LastBasicAttackAt() const
{
    return volleys->LastResolvedAt();
}

int HeroUnit::ActiveCastCount() const
{
    return skills->CastCount();
}

// This is read while stats are calculated, so a change of awakening shows in them only after the
// next RecalculateStats.
bool HeroUnit::IsSwordSoulAwakened() const
{
    return skills->IsAwakened();
}

bool HeroUnit::IsCastingBladeStorm() const
{
    return skills->bladeStorm.IsActive();
}

bool HeroUnit::IsCastingFlowingSlash() const
{
    return skills->flowingSlash.IsActive();
}

bool HeroUnit::IsFlameStormCastActive(std::int64_t castId) const
{
    return skills->flameStorm.IsCastActive(castId);
}

int HeroUnit::PendingLightChaseCount() const
{
    return skills->lightChases.Count();
}

ArrowRainEffect* HeroUnit::ActiveArrowRainVisual() const
{
    return skills->arrowRain.Visual();
}

} // namespace Keepstone
