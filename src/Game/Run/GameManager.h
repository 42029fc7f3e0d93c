/// The run controller: the one front through which units, effects, sound and the interface reach a run.
/// It holds no rules itself. They live in the collaborators of RunSystems, whose headers give the details.
///
/// Commands answer a refusal that the player should notice with the Denied cue, and change nothing when they refuse.
/// The controller steps before every other component, so all of them see the state that it left in the same frame.
#pragma once

#include "Core/Data/EquippedItem.h"
#include "Core/Data/HeroTypes.h"
#include "Core/Data/SynthesisRecipe.h"
#include "Core/Equipment/EquipmentSynthesisPlan.h"
#include "Engine/Base/Handle.h"
#include "Engine/Base/Rect.h"
#include "Engine/Scene/Component.h"
#include "Game/Run/Items/SynthesisMaterials.h"
#include "Game/Run/RunEvents.h"
#include "Game/Run/RunPhase.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Keepstone
{

class ArtifactCombatSystem;
class AuraPresenter;
class EquipmentPresenter;
class RunSystems;
class TowerSlot;
struct HeroGrowthBalance;
struct VelmoorSentrelBalanceConfig;

using HeroList = std::vector<Handle<HeroUnit>>;
using EnemyList = std::vector<Handle<EnemyUnit>>;

class GameManager final : public Component, public RunEvents
{
public:
    static constexpr int MaximumSupportSummonsAlive = 12;

    /// The live controller, or null.
    static GameManager* Instance();

    static bool UsesMobileInterface();

    GameManager();
    ~GameManager() override;

    // The run as a whole

    bool GameOver() const;
    bool Victory() const;
    RunDefeatReason DefeatReason() const;
    std::string_view DefeatReasonText() const;
    RunPhase Phase() const;
    float Elapsed() const; ///< Scaled seconds, without pauses.
    int Gold() const;
    int GetMonsterPressure() const;
    int MaxMonsterCount() const; ///< The run is lost when the pressure reaches this.
    float TeamEffectiveDamage() const;
    int EquipmentDrops() const;
    int LuckyCoinGoldEarned() const;
    int LuckyCoinEligibleDeaths() const;
    int LuckyCoinRollCount() const;

    /// Null when the run plays on the built-in data.
    const VelmoorSentrelBalanceConfig* BalanceConfig() const;

    /// The configuration's, or else the default.
    const HeroGrowthBalance& HeroGrowth() const;

    /// The toast: one short message that lasts five seconds of the run clock.
    bool HasGrowthFeedback() const;
    const std::string& LatestGrowthFeedback() const;
    void ShowGrowthFeedback(std::string message);

    /// Does nothing: there is no way to cheat in gold.
    void AddDebugGold(int /*amount*/) {}

    /// Both are refused once the run has begun.
    bool SetRunSeed(int seed);
    bool SetLootEnabledForTest(bool enabled);

    /// Reloads the scene at the end of the frame.
    void RestartGame();

    // Waves and stages

    int CurrentWaveNumber() const; ///< From 1; 0 before the first wave.
    int TotalWaveCount() const;
    int CurrentWaveSpawned() const;
    int CurrentWaveTotal() const;
    bool IsWaveSpawning() const;
    bool WaveSpawnComplete() const;
    float WaveCountdown() const;
    std::string NextWavePreview() const;
    float PhaseRemaining() const; ///< Seconds left in a gold or mini-boss phase.

    bool IsGoldStageActive() const;
    bool IsGoldStageCheckpoint() const;
    float GoldStageEffectiveDamage() const;
    int LastGoldStageReward() const;

    bool IsMiniBossStageActive() const;
    EnemyUnit* ActiveMiniBoss() const;
    std::string_view MiniBossName() const;
    int MiniBossReinforcementsSpawned() const;
    int MiniBossReinforcementTotal() const;

    bool BossSpawned() const;
    bool IsFinalWaveBossWarning() const;
    float BossWarningRemaining() const;
    bool IsFinalWaveBossActive() const;
    float BossBattleElapsed() const;
    int BossLoopCount() const;
    float BossObservationTargetSeconds() const;
    bool IsBossHardTimeLimitEnabled() const;
    float BossHardTimeRemaining() const;
    int FinalWaveReinforcementsSpawned() const;
    int FinalWaveReinforcementTotal() const;
    std::string_view FinalWaveStateText() const;

    // Speed, pause and panels

    int BattleSpeed() const; ///< 1, 2 or 4.
    void CycleBattleSpeed();

    /// By the player, a panel, the battle menu or a rewarded ad. The end of the run is not a pause.
    bool IsBattlePaused() const;
    bool IsManuallyPaused() const;
    bool IsShopOpen() const;
    bool IsEquipmentOpen() const;
    bool IsBattleMenuOpen() const;
    bool RewardedAdPending() const;
    static constexpr bool IsNormalBattlefieldFrozen() { return false; }

    void ToggleBattlePause();
    void ToggleShop();
    void CloseShop();
    void ToggleEquipment();
    void CloseEquipment();
    void SetBattleMenuOpen(bool open);
    void SetRewardedAdPending(bool pending);

    /// For the fallback HUD, whose popups may be open together. The pause follows in the next frame.
    void SetShowShop(bool show);
    void SetShowEquipment(bool show);

    /// Brings the time scale in line with the pause and the speed. Runs at the start of every frame.
    void ApplyModalPause();

    bool LegacyGuiEnabled() const;
    void SetLegacyGuiEnabled(bool enabledState);

    // Heroes

    /// In deployment order.
    const HeroList& Heroes() const;
    bool IsHeroDeployed(const HeroUnit* hero) const;
    const std::vector<HeroType>& OwnedHeroTypes() const;
    const std::vector<HeroType>& PendingHeroes() const;
    HeroUnit* SelectedHero() const;
    void SetSelectedHero(HeroUnit* hero);

    int GetHeroRecruitCost() const;
    void BuyHero(HeroType type);

    /// Deploys the first pending hero, or the first of that type, on a free slot.
    void PlacePendingHero(TowerSlot* slot);
    void PlacePendingHero(TowerSlot* slot, HeroType type);

    bool IsDraggingHero() const;
    HeroType DragHeroType() const;
    void BeginHeroDrag(HeroType type, bool usesPointerEvents);
    void CancelHeroDrag();
    void CompleteHeroDrag(Vec2 screenPosition, int pointerId);
    TowerSlot* FindDropSlot(Vec2 screenPosition) const;
    void HandleWorldPointerClick(Vec2 screenPosition, int pointerId);

    int GetSelectedHeroUpgradeCost() const; ///< -1 when there is no upgrade.
    void UpgradeSelectedHero();
    static int GetHeroSellValue(const HeroUnit* hero);
    int GetSelectedHeroSellValue() const;
    bool SellSelectedHero();

    // Equipment

    const EquipmentList& ShopEquipment() const;
    const RecipeList& SynthesisRecipes() const;

    /// The items that are owned and not worn, in order of arrival.
    const ItemList& ItemInventory() const;

    /// The inventory, then what each hero wears.
    ItemList EnumerateOwnedEquipment() const;
    int GetOwnedEquipmentCount(const EquipmentDefinitionPtr& definition) const;
    HeroUnit* FindOwnerOf(const EquippedItemPtr& item) const;
    int GetSellValue(const EquippedItemPtr& item) const;

    /// Items cannot be upgraded: the cost is always -1, and the command does nothing.
    int GetUpgradeCost(const EquippedItemPtr& item) const;
    void UpgradeEquippedItem(const EquippedItemPtr& /*item*/) {}

    void BuyEquipment(const EquipmentDefinitionPtr& definition);
    bool TryBuyMissingMaterial(const EquipmentDefinitionPtr& definition, int count);

    /// These act on the selected hero. They take the item by value because they erase it from a list.
    void EquipFromInventory(EquippedItemPtr item);
    void UnequipItem(EquippedItemPtr item);
    bool UnequipItem(HeroUnit* owner, EquippedItemPtr item);
    void SellEquippedItem(EquippedItemPtr item);

    std::optional<SynthesisMaterials> TryGetSynthesisMaterials(const SynthesisRecipePtr& recipe) const;
    bool CanSynthesize(const SynthesisRecipePtr& recipe) const;
    bool SynthesizeEquipment(const SynthesisRecipePtr& recipe);

    /// The base items that the recipe's whole tree still lacks. None for a broken or unlisted recipe.
    std::optional<std::vector<MissingMaterial>> GetMissingMaterialsForRecipe(const SynthesisRecipePtr& recipe) const;
    bool TryQuickBuyRecipeMaterials(const SynthesisRecipePtr& recipe);

    /// A quote for the whole tree, or null. It can be carried out once, and only while it still holds.
    SynthesisPlanPtr GetQuickSynthesisPlan(const SynthesisRecipePtr& recipe) const;
    bool IsQuickSynthesisMaterialEquipped(const EquippedItemPtr& item) const;

    /// The new item, or null when refused.
    EquippedItemPtr TryQuickSynthesize(const SynthesisRecipePtr& recipe, const SynthesisPlanPtr& quoted);
    bool TryPurchaseQuickSynthesisMaterials(const SynthesisRecipePtr& recipe, const SynthesisPlanPtr& quoted);

    void RefreshEquipmentAuras();

    /// How many other heroes receive this hero's aura.
    int GetEquipmentAuraRecipientCount(const HeroUnit* source) const;

    int ArtifactAdExperienceReward() const;
    bool OwnsArtifactAdTarget(const EquippedItemPtr& item) const;
    bool CanGrantArtifactAdExperience(const EquippedItemPtr& item) const;
    bool TryGrantArtifactAdExperience(const EquippedItemPtr& item);

    // Combat

    /// The living enemies in spawn order, gold targets included. Any damage may add to the list or erase from it.
    const EnemyList& Enemies() const;
    bool IsEnemyListed(const EnemyUnit* enemy) const;

    ArtifactCombatSystem& Artifacts();
    EquipmentPresenter& EquipmentVfx();
    AuraPresenter& EquipmentAuraVfx();

    int ActiveCombatContextId() const;
    bool IsCombatContextActive(int contextId) const;
    /// The context is the current one of a run that is not over. Unlike IsCombatContextActive, also true in a pause.
    bool IsCombatContextCurrent(int contextId) const;

    /// Gives the hero the run's next id when it has none. 0 for no hero.
    int GetHeroCombatId(HeroUnit* hero);
    int GetAssignedGoldTargetId(const HeroUnit* hero) const;
    bool CanEnemyReceiveDamage(const EnemyUnit* enemy) const;
    bool CanHeroTarget(const HeroUnit* hero, const EnemyUnit* enemy) const;
    bool IsDamageTargetLegal(const CombatDamageSource& source, const EnemyUnit* target) const;

    void RecordDamageSource(EnemyUnit& target, const CombatDamageSource& source, float actualDamage);
    void RecordEffectiveDamage(float amount, const EnemyUnit* enemy);
    void RecordBasicAttackResolved(HeroUnit& hero);
    void RecordActiveSkillResolved(HeroUnit& hero);
    void RecordEnemySupportCast(EnemyUnit& source, int affected);

    /// Settles a death, once. The enemy destroys its own object.
    void OnEnemyKilled(EnemyUnit& enemy, const CombatDamageSource& lethalSource);
    void OnEnemyKilled(EnemyUnit& enemy);
    void OnEnemyCompletedLoop(EnemyUnit& enemy);
    void OnBossHealthChanged(EnemyUnit& boss, float previousRatio, float currentRatio);
    void UpdateBossLifecycle(EnemyUnit& boss, float deltaTime);

    /// One cast of a warlord. Returns how many enemies it summoned.
    int SpawnSupportSummons(EnemyUnit& summoner);
    void ShowEnemySupportEffect(const EnemyUnit& source, const EnemyUnit& target);

    // Map and camera

    /// Every route, as the corners of a closed loop.
    const std::vector<std::vector<Vec3>>& BattlePaths() const;
    Vec3 SpawnPoint() const;
    Vec3 EntryJunction() const;
    Vec2 MapMin() const;
    Vec2 MapMax() const;
    const std::vector<Handle<TowerSlot>>& Slots() const;
    bool SlotsVisible() const;

    /// Looks at a point of the map, given from 0 to 1 on each axis.
    void SetCameraFromMapNormalized(Vec2 normalizedPosition);

    /// Confines the view to a part of the screen, given from 0 to 1. A change ends any drag or gesture.
    void ApplyBattleSafeViewport(Rect viewport);

    /// One frame of the slot area tool, for an authoring program that has armed it.
    void HandleAreaSelection();

    /// The collaborators, for tests and benchmarks that stage a situation. The game itself uses the front.
    RunSystems& Systems() { return *systems; }

    void Describe(Fields& fields) override;
    int ExecutionOrder() const override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void OnInterrupted() override;

private:
    std::unique_ptr<RunSystems> systems;
};

} // namespace Keepstone
