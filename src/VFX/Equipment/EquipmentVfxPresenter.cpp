/*
 * Turns attacks, skills, deaths, gold and equipment changes into effects. Battle effects go to
 * `combat`, timed by the clock of their battle context, while equip and selection cues go to
 * `cues`, timed by unscaled frame time. Slow and breach marks are handed to `markers`. Handlers
 * pick an item that the hero wears and pass it to Decorate, which limits how often it shows, or go
 * straight to Play and PlayPart. Clear is final: the first tick that finds the game over or the
 * manager gone drops the subscriptions and both pools.
 */
#include "VFX/Equipment/EquipmentVfxPresenter.h"

#include "Core/Data/EquipmentIds.h"
#include "Core/Equipment/ArtifactEquipmentRules.h"
#include "Core/Equipment/EquipmentAuraRules.h"
#include "Game/Artifacts/ArtifactCombatSystem.h"
#include "Game/Enemies/EnemyUnit.h"
#include "Game/Heroes/HeroUnit.h"
#include "Game/Run/EquipmentEconomyObservation.h"
#include "Game/Run/GameManager.h"
#include "VFX/Equipment/EquipmentVfxLibrary.h"

#include <utility>

namespace Keepstone
{
namespace
{

using namespace EquipmentIds;

// In each list the first item that the hero wears gives the effect.
constexpr std::array VolleyItems{EagleBow, GaleHunterBadge, Quiver, HuntingBow, LeatherGloves};
constexpr std::array CastItems{ArcaneCrystal, HexbreakerCharm};
constexpr std::array BossItems{BossBlade, HexbreakerCharm, BossBadge};
constexpr std::array CriticalItems{EndlessBlade, HunterEye, Dagger, CopperRing};
// Also the fallback for a critical hit when nothing from CriticalItems is worn. BossBlade is in
// BossItems too, so DamageSettled checks that one hit does not show it twice.
constexpr std::array WeaponItems{HeavyWarblade, HandAxe, IronSword, EndlessBlade, BossBlade};
constexpr std::array SelectionItems{ArcaneCrystal, EagleBow, EagleEye, Quiver};

constexpr Vec2 Right{1.0f, 0.0f};

/// How large and how long an effect is, and how far above its point.
struct EffectShape
{
    float size;
    float duration;
    float lift = 0.0f;

    // The lift is straight up in the world and does not turn with the direction: Cast at {2, 1}
    // plays at {2, 1.15}, whichever way the hero faces.
    ClipPlacement At(Vec2 point, Vec2 direction = Right) const
    {
        return {point + Vec2(0.0f, lift), direction, Vec2(size), duration};
    }
};

constexpr EffectShape Volley{1.1f, 0.32f};
constexpr EffectShape Cast{1.25f, 0.42f, 0.15f};
constexpr EffectShape BreachConsumed{0.85f, 0.3f, 0.22f};
constexpr EffectShape FixedDamage{0.95f, 0.32f};
constexpr EffectShape BossHit{1.1f, 0.34f};
constexpr EffectShape CriticalHit{1.3f, 0.38f};
constexpr EffectShape WeaponHit{1.1f, 0.32f};
constexpr EffectShape Knockback{1.0f, 0.34f};
constexpr EffectShape LuckyGold{1.0f, 0.68f, 0.12f};
constexpr EffectShape EquipCue{1.05f, 0.52f, 0.55f};
constexpr EffectShape SelectionCue{1.05f, 0.48f, 0.55f};

constexpr float VolleyReach = 0.23f;
// Compared with squared lengths, so this stands for 0.0001 units, and the one below for about
// 0.003.
constexpr float ShortestPushSquared = 0.00000001f;
constexpr float ShortestHitSquared = 0.00001f;

// Points from the hero to the hit, or right when there is no hero or both are in nearly the same
// place. The length is left as it is, since SetDirection uses only the angle.
Vec2 HitDirection(const HeroUnit* hero, Vec2 point)
{
    const Vec2 direction = hero != nullptr ? point - Vec2(hero->Position()) : Vec2{};
    return LengthSquared(direction) < ShortestHitSquared ? Right : direction;
}

bool TakesBossBonus(const EnemyUnit& enemy)
{
    return enemy.isBoss || (enemy.def && EnemyTypeRules::IsElite(enemy.def->enemyType));
}

} // namespace

EquipmentVfxPresenter::EquipmentVfxPresenter(GameManager& owner) : manager(owner)
{
    subscriptions.push_back(owner.BasicAttackResolved.Subscribe([this](HeroUnit& hero) { BasicReleased(hero); }));
    subscriptions.push_back(owner.ActiveSkillResolved.Subscribe([this](HeroUnit& hero) { ActiveSubmitted(hero); }));
    subscriptions.push_back(owner.EnemyKilled.Subscribe([this](EnemyUnit& enemy) { EnemyKilled(enemy); }));
    subscriptions.push_back(owner.EquipmentEconomyResolved.Subscribe(
        [this](const EquipmentEconomyObservation& observation) { EconomySettled(observation); }));
}

void EquipmentVfxPresenter::TickCues(float unscaledDeltaTime)
{
    if (!CanPlay())
    {
        Clear();
        return;
    }
    // A negative step counts as none, so the cues' clock never runs back.
    cueTime += std::max(0.0f, unscaledDeltaTime);

    const Handle<HeroUnit> selected = manager->SelectedHero();
    // The selection is stored whether or not a cue follows, so each change is looked at once. With
    // no hero selected FirstWorn gives an empty id, which keeps the position below from being read
    // through an empty handle.
    if (std::exchange(lastSelected, selected) != selected)
    {
        if (const std::string_view id = FirstWorn(selected.Get(), SelectionItems); !id.empty())
            cues.Spawn(EquipmentVfxLibrary::Equip(id), {CueContext, cueTime}, SelectionCue.At(selected->Position()));
    }
    cues.Update({CueContext, cueTime});
}

void EquipmentVfxPresenter::TickCombat()
{
    if (!CanPlay())
    {
        Clear();
        return;
    }

    // The main battle, context 0, is resumed later; any other context that is left never comes back.
    const CombatMoment now = Now(manager->ActiveCombatContextId());
    if (now.context != lastContext && lastContext != 0)
        combat.DiscardContext(lastContext);
    lastContext = now.context;

    markers.Follow(now);
    combat.Update(now);
}

void EquipmentVfxPresenter::Clear()
{
    // Both ticks call this on every frame once play is over, and only the first call does the
    // work.
    if (std::exchange(cleared, true))
        return;
    subscriptions.clear();
    combat.Clear();
    cues.Clear();
    markers.Forget();
    frostItems.clear();
    deathPositions.clear();
    nextDecorations.clear();
}

void EquipmentVfxPresenter::Equipped(HeroUnit& hero, const EquippedItemPtr& item)
{
    if (cleared || !item || !item->definition || EquipmentAuraRules::IsAura(item->definition->equipmentId))
        return;
    // Comes before the cue, so that a frost emblem is known even if the cue cannot be spawned.
    RememberItem(*item);

    const std::string_view id = item->definition->equipmentId;
    const ClipPath cue =
        ArtifactEquipmentRules::IsArtifact(item) ? EquipmentVfxLibrary::Recipe(id, 0) : EquipmentVfxLibrary::Equip(id);
    cues.Spawn(cue, {CueContext, cueTime}, EquipCue.At(hero.Position()));
}

void EquipmentVfxPresenter::SlowApplied(EnemyUnit& enemy, const SlowSourceId& source, double expiresAt)
{
    // The item test is last because it may search the equipment of every hero. The start is read
    // from the enemy's own context, which need not be the active one.
    if (CanPlay() && source.origin == SlowSourceId::Origin::Item && IsFrostItem(source.item))
        markers.ShowSlow(enemy, source, Now(enemy.CombatContextId).time, expiresAt);
}

void EquipmentVfxPresenter::BreachApplied(EnemyUnit& enemy, double expiresAt)
{
    if (CanPlay())
        markers.ShowBreach(enemy, Now(enemy.CombatContextId).time, expiresAt);
}

void EquipmentVfxPresenter::RemoveBreach(EnemyUnit& enemy)
{
    markers.RemoveBreach(enemy);
}

void EquipmentVfxPresenter::KnockbackSettled(EnemyUnit& enemy, Vec2 previous, Vec2 current)
{
    // Plays where the enemy stood before the push and points along it. A push of 0.0001 units or
    // less shows nothing.
    if (LengthSquared(current - previous) > ShortestPushSquared)
        Play(WoodenMallet, enemy.CombatContextId, Knockback.At(previous, current - previous));
}

void EquipmentVfxPresenter::DamageSettled(EnemyUnit& enemy, const CombatDamageSource& source, float actual,
                                          float fixedActual, bool critical, bool breachConsumed)
{
    if (cleared || actual <= 0.0f || source.Kind == CombatDamageKind::System)
        return;
    // A hit that is not a basic attack goes on only if it consumed a breach or earned a boss
    // bonus, and it can then show just those two effects.
    const bool basic = source.Kind == CombatDamageKind::Basic;
    const bool bossHit = source.BossBonus > 0.0f && TakesBossBonus(enemy);
    // Such as every tick of a burn, which comes on every frame.
    if (!basic && !breachConsumed && !bossHit)
        return;

    const HeroUnit* hero = source.Hero.Get();
    const Vec2 point = enemy.Position();
    const Vec2 direction = HitDirection(hero, point);
    if (breachConsumed)
    {
        // The mark goes at once, and the burst plays in its place.
        markers.RemoveBreach(enemy);
        PlayPart("Breach_Consume", source.ContextId, BreachConsumed.At(point, direction));
    }

    const bool sparks = basic && fixedActual > 0.0f;
    if (sparks)
        Play(LightningGem, source.ContextId, FixedDamage.At(point, direction));

    // Stays empty without a boss bonus or a fitting item, and Decorate ignores an empty id.
    const std::string_view bossItem = bossHit ? FirstWorn(hero, BossItems) : std::string_view{};
    Decorate(hero, bossItem, source.ContextId, BossHit.At(point, direction));

    // Two effects on one hit are enough.
    if (!basic || (sparks && !bossItem.empty()))
        return;
    // A critical hit with only a HandAxe worn finds nothing in CriticalItems and shows the axe,
    // but in the CriticalHit shape of size 1.3 instead of 1.1.
    std::string_view weapon = critical ? FirstWorn(hero, CriticalItems) : std::string_view{};
    if (weapon.empty())
        weapon = FirstWorn(hero, WeaponItems);
    // With BossBlade as the only item worn, a basic hit on a boss picks it both times, and this
    // keeps it to one effect. Two empty ids are equal as well and end here.
    if (weapon != bossItem)
        Decorate(hero, weapon, source.ContextId, (critical ? CriticalHit : WeaponHit).At(point, direction));
}

void EquipmentVfxPresenter::TargetCleared(EnemyUnit& enemy)
{
    markers.RemoveAll(enemy);
}

bool EquipmentVfxPresenter::Wears(const HeroUnit* hero, std::string_view id)
{
    return hero != nullptr &&
           std::ranges::any_of(hero->equipment, [id](const EquippedItemPtr& item) { return item && item->Is(id); });
}

std::string_view EquipmentVfxPresenter::FirstWorn(const HeroUnit* hero, std::span<const std::string_view> ids)
{
    // The order of the list decides, not that of the hero's equipment. The id returned is the
    // list's own constant, so it stays valid after the item is gone.
    const auto worn = std::ranges::find_if(ids, [hero](std::string_view id) { return Wears(hero, id); });
    return worn != ids.end() ? *worn : std::string_view{};
}

void EquipmentVfxPresenter::BasicReleased(const HeroUnit& hero)
{
    const Vec2 facing = hero.CombatFacingDirection();
    Decorate(&hero, FirstWorn(&hero, VolleyItems), manager->ActiveCombatContextId(),
             Volley.At(Vec2(hero.Position()) + facing * VolleyReach, facing));
}

void EquipmentVfxPresenter::ActiveSubmitted(const HeroUnit& hero)
{
    Decorate(&hero, FirstWorn(&hero, CastItems), manager->ActiveCombatContextId(),
             Cast.At(hero.Position(), hero.CombatFacingDirection()));
}

void EquipmentVfxPresenter::EnemyKilled(EnemyUnit& enemy)
{
    // The gold result names the enemy only by its id, so the place of death is kept for
    // EconomySettled. An older entry with the same id is removed first, or the search there would
    // find the outdated place.
    std::erase_if(deathPositions, [&enemy](const auto& death) { return death.first == enemy.stableSpawnId; });
    deathPositions.emplace_back(enemy.stableSpawnId, enemy.Position());
    TargetCleared(enemy);
}

void EquipmentVfxPresenter::EconomySettled(const EquipmentEconomyObservation& observation)
{
    const auto death = std::ranges::find(deathPositions, observation.EnemyId, &std::pair<int, Vec2>::first);
    if (death == deathPositions.end())
        return;
    // Copied out first, because erasing the entry invalidates the iterator. The entry goes even
    // when no coin is shown, so a second result for the same death finds nothing.
    const Vec2 point = death->second;
    deathPositions.erase(death);
    if (observation.EligibleDeath && observation.ExtraGold() == 1)
        Play(LuckyCoin, observation.Source.ContextId, LuckyGold.At(point));
}

bool EquipmentVfxPresenter::CanPlay() const
{
    return !cleared && manager && !manager->GameOver();
}

CombatMoment EquipmentVfxPresenter::Now(int context) const
{
    // Reads the clock of the given context through the manager without a check, so callers have to
    // ask CanPlay first.
    return {context, manager->Artifacts().GetContextTime(context)};
}

void EquipmentVfxPresenter::Play(std::string_view id, int context, const ClipPlacement& placement)
{
    if (CanPlay())
        combat.Spawn(EquipmentVfxLibrary::Item(id), Now(context), placement);
}

void EquipmentVfxPresenter::PlayPart(std::string_view part, int context, const ClipPlacement& placement)
{
    if (CanPlay())
        combat.Spawn(EquipmentVfxLibrary::Part(part), Now(context), placement);
}

void EquipmentVfxPresenter::Decorate(const HeroUnit* hero, std::string_view id, int context,
                                     const ClipPlacement& placement)
{
    // An id that is not empty must come with a hero, whose id is read below. FirstWorn ensures
    // this by finding nothing for a null hero.
    if (id.empty() || !CanPlay())
        return;
    const double time = Now(context).time;
    // A first use is entered with the present time, so it passes the test below and plays at once.
    // The key is the context, hero and item but not the shape, so HexbreakerCharm shares one wait
    // between a cast and a boss hit.
    double& next = nextDecorations.try_emplace({context, hero->Id(), id}, time).first->second;
    if (time < next)
        return;
    // Written through the reference into the map, and before the spawn, so the wait starts even if
    // the pool has no room.
    next = time + DecorationInterval;
    Play(id, context, placement);
}

void EquipmentVfxPresenter::RememberItem(const EquippedItem& item)
{
    // An item with an empty instance id is not recorded, since it could not be told apart from
    // others without one.
    if (item.Is(FrostEmblem) && !item.instanceId.IsEmpty())
        frostItems.insert(item.instanceId);
}

/// An emblem stays known after it is taken off, since its arrows may still be in the air.
bool EquipmentVfxPresenter::IsFrostItem(const InstanceId& id)
{
    if (frostItems.contains(id))
        return true;
    // Finds emblems that are worn but did not come through Equipped. An id that turns out not to
    // be an emblem is not stored, so it is searched for again on the next call.
    for (const Handle<HeroUnit>& hero : manager->Heroes())
    {
        if (!hero)
            continue;
        for (const EquippedItemPtr& item : hero->equipment)
        {
            if (item && item->instanceId == id)
                RememberItem(*item);
        }
    }
    // Asks the set again instead of trusting the match, because the item found may not be a frost
    // emblem.
    return frostItems.contains(id);
}

} // namespace Keepstone
