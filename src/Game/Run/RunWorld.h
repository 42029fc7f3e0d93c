/// The things that make up a run: its content, map, heroes, enemies, gold and items.
/// Each member keeps its own invariants. The rules that span several of them are the systems of RunSystems.
#pragma once

#include "Game/Run/Army/HeroRoster.h"
#include "Game/Run/BattlePace.h"
#include "Game/Run/EarlyGrowthTrialTelemetry.h"
#include "Game/Run/GrowthToast.h"
#include "Game/Run/Items/Inventory.h"
#include "Game/Run/RunContent.h"
#include "Game/Run/RunSettings.h"
#include "Game/Run/Treasury.h"
#include "Game/Run/Waves/EnemyRoster.h"
#include "Map/Battlefield.h"
#include "Map/SlotAreaTool.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Keepstone
{

class ArtifactCombatSystem;
class AuraPresenter;
class EquipmentPresenter;
class GameManager;

class RunWorld
{
public:
    explicit RunWorld(GameManager& owner);
    ~RunWorld();

    /// The front, which raises the run's events.
    GameManager& manager;

    RunSettings settings;
    RunContent content;
    RunState state;
    BattlePace pace;
    Treasury treasury;
    GrowthToast toast{state};
    Battlefield battlefield;
    SlotAreaTool slotAreaTool{battlefield};
    HeroRoster heroes;
    EnemyRoster enemies{battlefield, state};
    Inventory inventory{heroes};

    /// Exists only while the early-growth trial is enabled.
    std::optional<EarlyGrowthTrialTelemetry> growthTrialTelemetry;

    /// Each is created on first use.
    ArtifactCombatSystem& Artifacts();
    EquipmentPresenter& EquipmentVfx();
    AuraPresenter& EquipmentAuraVfx();

    /// Ends the artifact engine and the equipment effects for the rest of the run.
    void ClearCombatEffects();

    /// Neither over nor paused.
    bool IsBattleRunning() const { return !state.GameOver() && !pace.IsPaused(); }
    bool IsCombatContextActive(int contextId) const
    {
        return IsBattleRunning() && contextId == state.activeCombatContextId;
    }

    /// Whether clicks, taps and hero drags reach the map. The player's own pause does not stop them.
    bool MapTakesInput() const;

    /// Moves a worn item to the bag, without recomputing anything. False when no such deployed hero wears it.
    bool ReturnEquipmentToInventory(HeroUnit* owner, EquippedItemPtr item);

    /// Seconds on the clock of the active combat context.
    double CombatTime();

    bool IsConfiguredFinalWave() const { return content.IsConfiguredFinalWave(state.currentWaveNumber); }

    /// Tells the trial, when it runs, of a change in gold that has been made.
    void RecordEconomy(std::string_view action, int delta);
    void ReportTrial(std::string_view reason);

    /// Logs a purchase or a sale, but only during the fight against the final boss.
    void LogFinalWaveAction(std::string_view action) const;

private:
    std::unique_ptr<ArtifactCombatSystem> artifacts;
    std::unique_ptr<EquipmentPresenter> equipmentVfx;
    std::unique_ptr<AuraPresenter> equipmentAuraVfx;
};

} // namespace Keepstone
