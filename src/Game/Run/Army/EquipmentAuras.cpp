/*
 * Refresh returns surplus aura items, captures the heroes that stand on their slots, and commits
 * when the capture differs from the last one committed. Commit spreads the auras, hands out the
 * bonuses and keeps the list, from which SyncVisuals and RecipientCount then read. When the run is
 * no longer live, bonuses and rings are cleared instead.
 */
#include "Game/Run/Army/EquipmentAuras.h"

#include "Core/Prototype/PrototypeDatabase.h"
#include "Engine/Base/ScopeExit.h"
#include "Game/Heroes/HeroUnit.h"
#include "Game/Presentation/AuraPresenter.h"
#include "Game/Run/GameManager.h"
#include "Game/Run/RunWorld.h"
#include "Map/TowerSlot.h"

#include <utility>

namespace Keepstone
{

namespace
{

bool IsAura(const EquippedItemPtr& item)
{
    return item && item->definition && EquipmentAuraRules::IsAura(item->definition->equipmentId);
}

// Takes the second aura in list order, so the one listed first stays on. Null when fewer than two
// are worn; the check on the first keeps the search from starting past the end.
EquippedItemPtr FindSecondAura(const ItemList& equipment)
{
    const auto first = std::ranges::find_if(equipment, IsAura);
    const auto second = first == equipment.end() ? first : std::find_if(first + 1, equipment.end(), IsAura);
    return second != equipment.end() ? *second : nullptr;
}

// The link must hold both ways: a hero whose slot names another occupant neither gives nor
// receives an aura.
bool StandsOnItsSlot(const HeroUnit& hero)
{
    return hero.def && hero.IsActiveAndEnabled() && hero.slot && hero.slot->occupied &&
           hero.slot->occupant.Get() == &hero;
}

} // namespace

void EquipmentAuras::Refresh()
{
    if (std::exchange(refreshingEquipmentAuras, true))
        return;
    // Set up after the guard, so that an ignored inner call does not lower the flag of the outer
    // one.
    const ScopeExit endRefresh([this] { refreshingEquipmentAuras = false; });

    // Comes before the capture, so that a surplus aura does not count towards the stages.
    bool itemsChanged = NormalizeLoadouts();
    if (IsRunLive())
    {
        itemsChanged |= RestoreAuraDefinitions();
        CaptureCurrent();
        // Only the sources are compared. The previous list already carries bonuses and the new one
        // still has zeros, so a full comparison would report a change wherever an aura is active.
        if (!std::ranges::equal(equipmentAuraCurrent, equipmentAuraPrevious, &EquipmentAuraState::SameSourceState))
            Commit();
        // Needed even without a commit, because the combat time and the pause state move on by
        // themselves.
        SyncVisuals();
    }
    else
    {
        Clear();
    }

    if (itemsChanged)
        RecalculateAllHeroes();
}

void EquipmentAuras::SyncVisuals()
{
    AuraPresenter& rings = world.EquipmentAuraVfx();
    if (!IsRunLive())
    {
        rings.Clear();
        return;
    }

    rings.BeginSync(world.state.activeCombatContextId, world.CombatTime(), world.pace.IsPaused());
    for (const EquipmentAuraState& state : equipmentAuraPrevious)
    {
        if (state.hero)
            rings.Sync(*state.hero, state.hornStage, state.bannerStage);
    }
    rings.EndSync();
}

void EquipmentAuras::Clear()
{
    world.EquipmentAuraVfx().Clear();
    // With an empty current list, Commit treats each earlier hero as gone, sets its bonuses to
    // zero and leaves the previous list empty too.
    equipmentAuraCurrent.clear();
    Commit();
}

int EquipmentAuras::RecipientCount(const HeroUnit* source) const
{
    for (const EquipmentAuraState& state : equipmentAuraPrevious)
    {
        // Without the null test, a handle whose hero is gone could match a null source.
        if (source != nullptr && state.hero.Get() == source)
            return state.otherRecipientCount;
    }
    return 0;
}

bool EquipmentAuras::IsRunLive() const
{
    return world.manager.IsActiveAndEnabled() && !world.state.GameOver();
}

bool EquipmentAuras::NormalizeLoadouts()
{
    bool moved = false;
    for (const Handle<HeroUnit>& hero : world.heroes.All())
    {
        // Each pass offers one item, so a hero with three auras gives back two. The loop ends only
        // when the return is refused.
        while (hero && world.ReturnEquipmentToInventory(hero.Get(), FindSecondAura(hero->equipment)))
            moved = true;
    }
    return moved;
}

bool EquipmentAuras::RestoreAuraDefinitions() const
{
    bool changed = PrototypeDatabase::RefreshAuraEquipmentRecipes(world.content.synthesisRecipes);
    world.inventory.ForEachOwned([&changed](const EquippedItemPtr& item) {
        changed |= PrototypeDatabase::RefreshAuraEquipmentDefinition(item->definition);
    });
    return changed;
}

void EquipmentAuras::CaptureCurrent()
{
    using namespace EquipmentAuraRules;
    equipmentAuraCurrent.clear();
    for (const Handle<HeroUnit>& hero : world.heroes.All())
    {
        if (!hero || !StandsOnItsSlot(*hero))
            continue;
        // Bonuses and count keep their zero defaults, on which SpreadAuras relies.
        equipmentAuraCurrent.push_back({
            .hero = hero,
            .position = hero->Position(),
            .stableId = hero->stableHeroId,
            .hornStage = GetHighestStage(hero->equipment, WarHornId),
            .bannerStage = GetHighestStage(hero->equipment, ArcaneBannerId),
        });
    }
}

void EquipmentAuras::Commit()
{
    for (const EquipmentAuraState& before : equipmentAuraPrevious)
    {
        // Heroes that remain are skipped, since they get their new values below. This must run
        // before the previous list is overwritten.
        const bool hasLeft = std::ranges::count(equipmentAuraCurrent, before.hero, &EquipmentAuraState::hero) == 0;
        if (hasLeft && before.hero)
            before.hero->SetEquipmentAuraBonuses(0.0f, 0.0f);
    }

    SpreadAuras(equipmentAuraCurrent);
    for (const EquipmentAuraState& state : equipmentAuraCurrent)
        state.hero->SetEquipmentAuraBonuses(state.speed, state.skill);
    equipmentAuraPrevious = equipmentAuraCurrent;
}

void EquipmentAuras::RecalculateAllHeroes() const
{
    for (const Handle<HeroUnit>& hero : world.heroes.All())
    {
        if (hero)
            hero->RecalculateStats();
    }
}

} // namespace Keepstone
