/*
 * Joins the parts of a run with the operations that touch several of them. The artifact engine and
 * both presenters are made by their accessors on the first call and kept from then on.
 * ClearCombatEffects and the trial methods instead act on what already exists and do nothing
 * otherwise.
 */
#include "Game/Run/RunWorld.h"

#include "Engine/Base/Format.h"
#include "Engine/Base/Log.h"
#include "Game/Artifacts/ArtifactCombatSystem.h"
#include "Game/Enemies/EnemyUnit.h"
#include "Game/Heroes/HeroUnit.h"
#include "Game/Presentation/AuraPresenter.h"
#include "Game/Presentation/EquipmentPresenter.h"
#include "Game/Presentation/Presentation.h"
#include "Game/Presentation/RunEffects.h"

namespace Keepstone
{

RunWorld::RunWorld(GameManager& owner) : manager(owner) {}

// Defined here because the header only forward-declares the types held by unique_ptr, and deleting
// them needs their full definitions.
RunWorld::~RunWorld() = default;

ArtifactCombatSystem& RunWorld::Artifacts()
{
    if (!artifacts)
        artifacts = std::make_unique<ArtifactCombatSystem>(manager, Presentation::Run().CreateArtifactVisuals());
    return *artifacts;
}

EquipmentPresenter& RunWorld::EquipmentVfx()
{
    if (!equipmentVfx)
        equipmentVfx = Presentation::Run().CreateEquipmentPresenter(manager);
    return *equipmentVfx;
}

AuraPresenter& RunWorld::EquipmentAuraVfx()
{
    if (!equipmentAuraVfx)
        equipmentAuraVfx = Presentation::Run().CreateAuraPresenter(manager);
    return *equipmentAuraVfx;
}

void RunWorld::ClearCombatEffects()
{
    // Tests the pointer instead of calling Artifacts(), which would create an engine just to clear
    // it.
    if (artifacts)
        artifacts->Clear();
    if (equipmentVfx)
        equipmentVfx->Clear();
}

bool RunWorld::MapTakesInput() const
{
    return !state.GameOver() && !pace.pause.IsPanelOpen() && !pace.pause.IsOverlayOpen() &&
           !slotAreaTool.placingAreaMode;
}

bool RunWorld::ReturnEquipmentToInventory(HeroUnit* owner, EquippedItemPtr item)
{
    // The order matters: the owner is dereferenced only after the roster has confirmed it as
    // deployed. std::erase returns the number removed, so 0 means that this hero did not wear the
    // item.
    if (!item || !heroes.IsDeployed(owner) || std::erase(owner->equipment, item) == 0)
        return false;

    Artifacts().ClearUnconsumed(item);
    // Keeps the bag from listing the same item twice.
    if (!inventory.Contains(item))
        inventory.Add(item);
    // The change is 0 because taking an item off moves no gold.
    RecordEconomy("unequip " + (item->definition ? item->definition->equipmentId : ""), 0);
    return true;
}

double RunWorld::CombatTime()
{
    return Artifacts().GetContextTime(state.activeCombatContextId);
}

void RunWorld::RecordEconomy(std::string_view action, int delta)
{
    if (growthTrialTelemetry)
        growthTrialTelemetry->RecordEconomy(action, delta);
}

void RunWorld::ReportTrial(std::string_view reason)
{
    if (growthTrialTelemetry)
        growthTrialTelemetry->Report(reason);
}

void RunWorld::LogFinalWaveAction(std::string_view action) const
{
    const EnemyUnit* boss = enemies.ActiveBoss();
    if (IsConfiguredFinalWave() && boss != nullptr && !state.GameOver())
        Log::Info("[BossFinal][Economy] t={}s; {}.", Format::Fixed(boss->bossAliveTime, 2), action);
}

} // namespace Keepstone
