/*
 * The public face of a run: it owns the RunSystems and passes nearly every question and command on
 * to the system in charge, keeping hardly any state of its own. The engine's callbacks drive it.
 * OnCreate accepts one controller and creates the systems, OnStart starts them and then brings up
 * the HUD, and OnFrame and OnLateFrame step them. Commands that touch a pause flag set the flag
 * first and then call ApplyModalPause, which carries the change further. Combat reports go to the
 * referee, the kill settlement or the boss logic, or are raised as events.
 */
#include "Game/Run/GameManager.h"

#include "Core/Equipment/EquipmentEconomy.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Platform.h"
#include "Engine/Scene/World.h"
#include "Game/Presentation/HudHost.h"
#include "Game/Presentation/Presentation.h"
#include "Game/Presentation/RunEffects.h"
#include "Game/Run/Items/MissingMaterials.h"
#include "Game/Run/RunSystems.h"
#include "Game/Run/Waves/WavePreview.h"

namespace Keepstone
{

namespace
{

constexpr int StepOrder = -200;

// The accepted controller. Only OnCreate sets it, and a rejected duplicate never replaces it.
Handle<GameManager> instance;

} // namespace

// The systems receive a reference to an object that is still under construction, so their
// constructors may store it but must not call back through it. The real setup waits for Create and
// Start.
GameManager::GameManager() : systems(std::make_unique<RunSystems>(*this)) {}

// Defined here, where RunSystems is a complete type, because the unique_ptr needs that to delete
// it.
GameManager::~GameManager() = default;

GameManager* GameManager::Instance()
{
    return instance.Get();
}

bool GameManager::UsesMobileInterface()
{
    const Platform& platform = Platform::Get();
    // A browser counts as mobile as soon as it supports touch, so a desktop browser on a touch
    // screen gets the mobile interface too.
    return platform.IsMobile() || (platform.Kind() == PlatformKind::Web && platform.SupportsTouch());
}

void GameManager::Describe(Fields& fields)
{
    // The described fields live in the world's settings and not in this object. The systems must
    // therefore exist before this call, which is why the constructor builds them rather than
    // OnCreate.
    systems->world.settings.Describe(fields);
}

int GameManager::ExecutionOrder() const
{
    return StepOrder;
}

void GameManager::OnCreate()
{
    // A second controller removes its own object and returns before its systems are created. One
    // that is already marked as destroyed doesn't block its successor, so a reloaded scene can put
    // a new controller in place.
    if (instance && !instance->IsDestroyed())
    {
        Object().Destroy();
        return;
    }

    instance = this;
    // Comes before Create, so that any item made during the setup is numbered from the fresh
    // start.
    EquipmentEconomy::ResetInstanceIds();
    systems->Create();
}

void GameManager::OnStart()
{
    Log::Info("[KPX] Keepstone started with the authored scene map.");
    // When the systems can't start, the controller switches itself off and returns before the HUD
    // is created, so no interface appears over a run that doesn't exist.
    if (!systems->Start())
    {
        SetEnabled(false);
        return;
    }

    Presentation::Hud().EnsureCreated(*this);
    Presentation::Run().WarmUp();
}

void GameManager::OnFrame()
{
    systems->Step();
}

void GameManager::OnLateFrame()
{
    systems->LateStep();
}

void GameManager::OnDisable()
{
    // A duplicate rejected in OnCreate is not the instance, so disabling it must not wind down
    // anything.
    if (Instance() == this)
        systems->ending.WindDown("disabled-or-scene-exit");
}

void GameManager::OnInterrupted()
{
    systems->mapInput.Interrupt();
}

// The run as a whole

bool GameManager::GameOver() const
{
    return systems->world.state.GameOver();
}

bool GameManager::Victory() const
{
    return systems->world.state.Victory();
}

RunDefeatReason GameManager::DefeatReason() const
{
    return systems->world.state.defeatReason;
}

std::string_view GameManager::DefeatReasonText() const
{
    // Every reason other than the boss time limit yields the pressure text, even while the run is
    // still going. The text means something only after a defeat, so check for that first.
    return DefeatReason() == RunDefeatReason::BossTimeLimit ? "首领战超过硬限时" : "怪物压力达到上限";
}

RunPhase GameManager::Phase() const
{
    return systems->world.state.runPhase;
}

float GameManager::Elapsed() const
{
    return systems->world.state.elapsed;
}

int GameManager::Gold() const
{
    return systems->world.treasury.Gold();
}

int GameManager::GetMonsterPressure() const
{
    return systems->world.enemies.Pressure();
}

int GameManager::MaxMonsterCount() const
{
    return systems->world.state.maxMonsterCount;
}

float GameManager::TeamEffectiveDamage() const
{
    return systems->world.state.teamEffectiveDamage;
}

int GameManager::EquipmentDrops() const
{
    return systems->kills.Loot().EquipmentDrops();
}

int GameManager::LuckyCoinGoldEarned() const
{
    return systems->kills.LuckyCoins().GoldEarned();
}

int GameManager::LuckyCoinEligibleDeaths() const
{
    return systems->kills.LuckyCoins().EligibleDeaths();
}

int GameManager::LuckyCoinRollCount() const
{
    return systems->kills.LuckyCoins().RollCount();
}

const VelmoorSentrelBalanceConfig* GameManager::BalanceConfig() const
{
    const std::optional<VelmoorSentrelBalanceConfig>& config = systems->world.content.balanceConfig;
    // Turns an empty optional into null, so callers must test the result. The pointer leads into
    // the run's content and must not be kept beyond the life of the systems.
    return config ? &*config : nullptr;
}

const HeroGrowthBalance& GameManager::HeroGrowth() const
{
    return systems->world.content.HeroGrowth();
}

bool GameManager::HasGrowthFeedback() const
{
    return systems->world.toast.IsShowing();
}

const std::string& GameManager::LatestGrowthFeedback() const
{
    return systems->world.toast.Latest();
}

void GameManager::ShowGrowthFeedback(std::string message)
{
    systems->world.toast.Show(std::move(message));
}

bool GameManager::SetRunSeed(int seed)
{
    return systems->SetRunSeed(seed);
}

bool GameManager::SetLootEnabledForTest(bool enabled)
{
    // Loot can be switched only before the first wave, while the wave number is still 0. A later
    // call changes nothing and returns false, so one run never mixes both settings through this
    // method.
    if (CurrentWaveNumber() != 0)
        return false;
    systems->kills.Loot().OverrideEnabled(enabled);
    return true;
}

void GameManager::RestartGame()
{
    // The run is wound down under its own reason first, while its systems are still in place, and
    // only then is the scene reloaded.
    systems->ending.WindDown("restart");
    World::Get().ReloadScene();
}

// Waves and stages

int GameManager::CurrentWaveNumber() const
{
    return systems->world.state.currentWaveNumber;
}

int GameManager::TotalWaveCount() const
{
    return systems->world.content.WaveCount();
}

int GameManager::CurrentWaveSpawned() const
{
    return systems->waves.Spawned();
}

int GameManager::CurrentWaveTotal() const
{
    return systems->waves.Total();
}

bool GameManager::IsWaveSpawning() const
{
    return systems->waves.IsSpawning();
}

bool GameManager::WaveSpawnComplete() const
{
    return systems->waves.SpawnComplete();
}

float GameManager::WaveCountdown() const
{
    return systems->waves.Countdown();
}

std::string GameManager::NextWavePreview() const
{
    // Built anew from the wave definitions and the current number at each call, so a caller that
    // shows it every frame pays for a new string each time.
    return DescribeNextWave(systems->world.content.waveDefinitions, CurrentWaveNumber());
}

float GameManager::PhaseRemaining() const
{
    return systems->world.state.phaseRemaining;
}

bool GameManager::IsGoldStageActive() const
{
    // Looks at the phase alone, unlike IsGoldStageCheckpoint, which looks at the waves and the
    // content.
    return IsGoldPhase(Phase());
}

bool GameManager::IsGoldStageCheckpoint() const
{
    // True once the current wave has fully spawned and the content places a gold stage after it.
    // It doesn't tell whether that stage has begun.
    return WaveSpawnComplete() && systems->world.content.GoldStageAfter(CurrentWaveNumber()) != nullptr;
}

float GameManager::GoldStageEffectiveDamage() const
{
    return systems->goldStage.EffectiveDamage();
}

int GameManager::LastGoldStageReward() const
{
    return systems->goldStage.LastReward();
}

bool GameManager::IsMiniBossStageActive() const
{
    return IsMiniBossPhase(Phase());
}

EnemyUnit* GameManager::ActiveMiniBoss() const
{
    return systems->miniBossStage.LivingBoss();
}

std::string_view GameManager::MiniBossName() const
{
    return systems->miniBossStage.BossName();
}

int GameManager::MiniBossReinforcementsSpawned() const
{
    return systems->miniBossStage.Schedule().Spawned();
}

int GameManager::MiniBossReinforcementTotal() const
{
    return systems->miniBossStage.Schedule().Total();
}

bool GameManager::BossSpawned() const
{
    return systems->world.enemies.BossSpawned();
}

bool GameManager::IsFinalWaveBossWarning() const
{
    return systems->finalWave.IsBossWarning();
}

float GameManager::BossWarningRemaining() const
{
    return systems->finalWave.BossWarningRemaining();
}

bool GameManager::IsFinalWaveBossActive() const
{
    return systems->finalWave.IsBossActive();
}

float GameManager::BossBattleElapsed() const
{
    return systems->finalWave.BossBattleElapsed();
}

int GameManager::BossLoopCount() const
{
    return systems->finalWave.BossLoopCount();
}

float GameManager::BossObservationTargetSeconds() const
{
    return systems->world.content.FinalWaveRules().observationTargetSeconds;
}

bool GameManager::IsBossHardTimeLimitEnabled() const
{
    return systems->world.content.FinalWaveRules().hardTimeLimitEnabled;
}

float GameManager::BossHardTimeRemaining() const
{
    return systems->finalWave.BossHardTimeRemaining();
}

int GameManager::FinalWaveReinforcementsSpawned() const
{
    return systems->finalWave.ReinforcementsSpawned();
}

int GameManager::FinalWaveReinforcementTotal() const
{
    return systems->finalWave.ReinforcementTotal();
}

std::string_view GameManager::FinalWaveStateText() const
{
    return systems->finalWave.StateText();
}

// Speed, pause and panels

int GameManager::BattleSpeed() const
{
    return systems->world.pace.Speed();
}

void GameManager::CycleBattleSpeed()
{
    // After the end of the run the speed stays as it was, and nothing is recorded.
    if (GameOver())
        return;
    systems->world.pace.CycleSpeed();
    ApplyModalPause();
    // A delta of 0 moves no gold total; the entry is there to mark the change of speed.
    systems->world.RecordEconomy("speed-change", 0);
}

bool GameManager::IsBattlePaused() const
{
    // True for any of the reasons: with only the shop open this is true while IsManuallyPaused is
    // false. It reads the flags and not the time scale, which follows at the next Apply.
    return systems->world.pace.IsPaused();
}

bool GameManager::IsManuallyPaused() const
{
    return systems->world.pace.pause.manuallyPaused;
}

bool GameManager::IsShopOpen() const
{
    return systems->world.pace.pause.showShop;
}

bool GameManager::IsEquipmentOpen() const
{
    return systems->world.pace.pause.showEquipment;
}

bool GameManager::IsBattleMenuOpen() const
{
    return systems->world.pace.pause.battleMenuOpen;
}

bool GameManager::RewardedAdPending() const
{
    return systems->world.pace.pause.rewardedAdPending;
}

void GameManager::ToggleBattlePause()
{
    if (GameOver())
        return;
    // Flips only the player's own flag. If a panel is open as well, the battle stays paused after
    // the flag is cleared.
    systems->world.pace.pause.manuallyPaused = !IsManuallyPaused();
    ApplyModalPause();
}

void GameManager::ToggleShop()
{
    // Both panel flags are settled before the pause is applied. Going from the equipment to the
    // shop sets the shop flag and then clears the other, so at least one reason holds throughout
    // and time doesn't start in between.
    SetShowShop(!IsShopOpen());
    if (IsShopOpen())
        SetShowEquipment(false);
    ApplyModalPause();
}

void GameManager::CloseShop()
{
    // Clears this one reason only. A manual pause or an open battle menu keeps the battle paused.
    SetShowShop(false);
    ApplyModalPause();
}

void GameManager::ToggleEquipment()
{
    // The mirror image of ToggleShop: opening this panel closes the shop, while closing it leaves
    // the shop flag untouched.
    SetShowEquipment(!IsEquipmentOpen());
    if (IsEquipmentOpen())
        SetShowShop(false);
    ApplyModalPause();
}

void GameManager::CloseEquipment()
{
    SetShowEquipment(false);
    ApplyModalPause();
}

void GameManager::SetBattleMenuOpen(bool open)
{
    systems->world.pace.pause.battleMenuOpen = open;
    // Opening the menu interrupts the map input just as OnInterrupted does. Closing it needs no
    // such step.
    if (open)
        systems->mapInput.Interrupt();
    ApplyModalPause();
}

void GameManager::SetRewardedAdPending(bool pending)
{
    // Nothing in this method ends the wait, so the caller has to pass false on every outcome of
    // the ad, failure and cancellation included, or the battle stays paused.
    systems->world.pace.pause.rewardedAdPending = pending;
    ApplyModalPause();
}

void GameManager::SetShowShop(bool show)
{
    // Sets the flag and no more. The caller must follow with ApplyModalPause, which lets
    // ToggleShop and ToggleEquipment change both flags before the pause is worked out once.
    systems->world.pace.pause.showShop = show;
}

void GameManager::SetShowEquipment(bool show)
{
    systems->world.pace.pause.showEquipment = show;
}

void GameManager::ApplyModalPause()
{
    systems->ApplyModalPause();
}

bool GameManager::LegacyGuiEnabled() const
{
    return systems->mapInput.LegacyGuiEnabled();
}

void GameManager::SetLegacyGuiEnabled(bool enabledState)
{
    systems->mapInput.SetLegacyGuiEnabled(enabledState);
}

// Heroes

const HeroList& GameManager::Heroes() const
{
    return systems->world.heroes.All();
}

bool GameManager::IsHeroDeployed(const HeroUnit* hero) const
{
    return systems->world.heroes.IsDeployed(hero);
}

const std::vector<HeroType>& GameManager::OwnedHeroTypes() const
{
    return systems->world.heroes.OwnedTypes();
}

const std::vector<HeroType>& GameManager::PendingHeroes() const
{
    return systems->world.heroes.Pending();
}

HeroUnit* GameManager::SelectedHero() const
{
    return systems->world.heroes.Selected();
}

void GameManager::SetSelectedHero(HeroUnit* hero)
{
    systems->world.heroes.Select(hero);
}

int GameManager::GetHeroRecruitCost() const
{
    return systems->heroCommands.RecruitCost();
}

void GameManager::BuyHero(HeroType type)
{
    systems->heroCommands.Buy(type);
}

void GameManager::PlacePendingHero(TowerSlot* slot)
{
    // Without a type the choice falls on the first pending hero; the overload below names the type
    // to place.
    systems->heroCommands.PlaceFirstPending(slot);
}

void GameManager::PlacePendingHero(TowerSlot* slot, HeroType type)
{
    systems->heroCommands.PlacePending(slot, type);
}

bool GameManager::IsDraggingHero() const
{
    return systems->mapInput.Pointer().IsDragging();
}

HeroType GameManager::DragHeroType() const
{
    return systems->mapInput.Pointer().DraggedType();
}

void GameManager::BeginHeroDrag(HeroType type, bool usesPointerEvents)
{
    systems->mapInput.Pointer().BeginDrag(type, usesPointerEvents);
}

void GameManager::CancelHeroDrag()
{
    systems->mapInput.Pointer().CancelDrag();
}

void GameManager::CompleteHeroDrag(Vec2 screenPosition, int /*pointerId*/)
{
    // The pointer id is dropped, so the drag ends at this position whichever pointer reports it. A
    // caller that follows several touches must pick out the right one itself.
    systems->mapInput.Pointer().CompleteDrag(screenPosition);
}

TowerSlot* GameManager::FindDropSlot(Vec2 screenPosition) const
{
    return systems->mapInput.Pointer().FindDropSlot(screenPosition);
}

void GameManager::HandleWorldPointerClick(Vec2 screenPosition, int /*pointerId*/)
{
    systems->mapInput.Pointer().Click(screenPosition);
}

int GameManager::GetSelectedHeroUpgradeCost() const
{
    return systems->heroCommands.SelectedUpgradeCost();
}

void GameManager::UpgradeSelectedHero()
{
    systems->heroCommands.UpgradeSelected();
}

int GameManager::GetHeroSellValue(const HeroUnit* hero)
{
    return HeroCommands::SellValue(hero);
}

int GameManager::GetSelectedHeroSellValue() const
{
    // The selection is passed on unchecked, which leaves the case of no selected hero to
    // SellValue.
    return GetHeroSellValue(SelectedHero());
}

bool GameManager::SellSelectedHero()
{
    return systems->heroCommands.SellSelected();
}

// Equipment

const EquipmentList& GameManager::ShopEquipment() const
{
    return systems->world.content.shopEquipment;
}

const RecipeList& GameManager::SynthesisRecipes() const
{
    return systems->world.content.synthesisRecipes;
}

const ItemList& GameManager::ItemInventory() const
{
    return systems->world.inventory.Items();
}

ItemList GameManager::EnumerateOwnedEquipment() const
{
    // Returned by value, unlike ItemInventory, so the caller can walk through the list while
    // commands change what is owned. The list doesn't follow those changes and must be fetched
    // again after them.
    return systems->world.inventory.Owned();
}

int GameManager::GetOwnedEquipmentCount(const EquipmentDefinitionPtr& definition) const
{
    return systems->world.inventory.CountOwned(definition);
}

HeroUnit* GameManager::FindOwnerOf(const EquippedItemPtr& item) const
{
    return systems->world.inventory.FindOwnerOf(item);
}

int GameManager::GetSellValue(const EquippedItemPtr& item) const
{
    // The price depends on the run's recipes as well as on the item, so the same recipe list has
    // to be used wherever a price is shown or charged. GetUpgradeCost follows the same rule.
    return EquipmentEconomy::GetSellValue(item, SynthesisRecipes());
}

int GameManager::GetUpgradeCost(const EquippedItemPtr& item) const
{
    return EquipmentEconomy::GetUpgradeCost(item, SynthesisRecipes());
}

void GameManager::BuyEquipment(const EquipmentDefinitionPtr& definition)
{
    systems->itemCommands.Buy(definition);
}

bool GameManager::TryBuyMissingMaterial(const EquipmentDefinitionPtr& definition, int count)
{
    return systems->itemCommands.TryBuyMissingMaterial(definition, count);
}

void GameManager::EquipFromInventory(EquippedItemPtr item)
{
    // The item is taken by value because a reference into the inventory could dangle as soon as
    // the command changes that list.
    systems->itemCommands.EquipFromInventory(std::move(item));
}

void GameManager::UnequipItem(EquippedItemPtr item)
{
    // Takes the item from the selected hero and drops the result. A caller that needs to know
    // whether it worked should use the overload that names the owner.
    UnequipItem(SelectedHero(), std::move(item));
}

bool GameManager::UnequipItem(HeroUnit* owner, EquippedItemPtr item)
{
    return systems->itemCommands.Unequip(owner, std::move(item));
}

void GameManager::SellEquippedItem(EquippedItemPtr item)
{
    systems->itemCommands.Sell(std::move(item));
}

std::optional<SynthesisMaterials> GameManager::TryGetSynthesisMaterials(const SynthesisRecipePtr& recipe) const
{
    return systems->synthesis.FindMaterials(recipe);
}

bool GameManager::CanSynthesize(const SynthesisRecipePtr& recipe) const
{
    return systems->synthesis.CanSynthesize(recipe);
}

bool GameManager::SynthesizeEquipment(const SynthesisRecipePtr& recipe)
{
    return systems->synthesis.Synthesize(recipe);
}

std::optional<std::vector<MissingMaterial>> GameManager::GetMissingMaterialsForRecipe(
    const SynthesisRecipePtr& recipe) const
{
    // Only works out what is lacking, measured against everything owned at this moment.
    // TryQuickBuyRecipeMaterials is the call that acts on a shortage.
    return FindMissingMaterials(recipe, SynthesisRecipes(), EnumerateOwnedEquipment());
}

bool GameManager::TryQuickBuyRecipeMaterials(const SynthesisRecipePtr& recipe)
{
    return systems->itemCommands.TryQuickBuyRecipeMaterials(recipe);
}

SynthesisPlanPtr GameManager::GetQuickSynthesisPlan(const SynthesisRecipePtr& recipe) const
{
    return systems->synthesis.GetQuickPlan(recipe);
}

bool GameManager::IsQuickSynthesisMaterialEquipped(const EquippedItemPtr& item) const
{
    // An item counts as equipped when some hero owns it; one that lies in the inventory has no
    // such owner.
    return FindOwnerOf(item) != nullptr;
}

EquippedItemPtr GameManager::TryQuickSynthesize(const SynthesisRecipePtr& recipe, const SynthesisPlanPtr& quoted)
{
    // The quoted plan has the type that GetQuickSynthesisPlan returns and was obtained earlier.
    // Gold and items may have changed since, so the plan travels along with the recipe instead of
    // the recipe alone.
    return systems->synthesis.TryQuickSynthesize(recipe, quoted);
}

bool GameManager::TryPurchaseQuickSynthesisMaterials(const SynthesisRecipePtr& recipe, const SynthesisPlanPtr& quoted)
{
    return systems->synthesis.TryPurchaseQuickMaterials(recipe, quoted);
}

void GameManager::RefreshEquipmentAuras()
{
    systems->auras.Refresh();
}

int GameManager::GetEquipmentAuraRecipientCount(const HeroUnit* source) const
{
    return systems->auras.RecipientCount(source);
}

int GameManager::ArtifactAdExperienceReward() const
{
    return systems->artifactGrowth.AdReward();
}

bool GameManager::OwnsArtifactAdTarget(const EquippedItemPtr& item) const
{
    return systems->artifactGrowth.OwnsAdTarget(item);
}

bool GameManager::CanGrantArtifactAdExperience(const EquippedItemPtr& item) const
{
    return systems->artifactGrowth.CanGrantAdExperience(item);
}

bool GameManager::TryGrantArtifactAdExperience(const EquippedItemPtr& item)
{
    return systems->artifactGrowth.TryGrantAdExperience(item);
}

// Combat

const EnemyList& GameManager::Enemies() const
{
    return systems->world.enemies.All();
}

bool GameManager::IsEnemyListed(const EnemyUnit* enemy) const
{
    return systems->world.enemies.Contains(enemy);
}

ArtifactCombatSystem& GameManager::Artifacts()
{
    return systems->world.Artifacts();
}

EquipmentPresenter& GameManager::EquipmentVfx()
{
    return systems->world.EquipmentVfx();
}

AuraPresenter& GameManager::EquipmentAuraVfx()
{
    return systems->world.EquipmentAuraVfx();
}

int GameManager::ActiveCombatContextId() const
{
    return systems->world.state.activeCombatContextId;
}

bool GameManager::IsCombatContextActive(int contextId) const
{
    return systems->world.IsCombatContextActive(contextId);
}

bool GameManager::IsCombatContextCurrent(int contextId) const
{
    // Asks only whether the run goes on and the id is the present one. A pause makes no difference
    // here.
    return !GameOver() && contextId == ActiveCombatContextId();
}

int GameManager::GetHeroCombatId(HeroUnit* hero)
{
    return systems->world.heroes.GetCombatId(hero);
}

int GameManager::GetAssignedGoldTargetId(const HeroUnit* hero) const
{
    return systems->referee.GetAssignedGoldTargetId(hero);
}

bool GameManager::CanEnemyReceiveDamage(const EnemyUnit* enemy) const
{
    return systems->referee.CanEnemyReceiveDamage(enemy);
}

bool GameManager::CanHeroTarget(const HeroUnit* hero, const EnemyUnit* enemy) const
{
    return systems->referee.CanHeroTarget(hero, enemy);
}

bool GameManager::IsDamageTargetLegal(const CombatDamageSource& source, const EnemyUnit* target) const
{
    return systems->referee.IsDamageTargetLegal(source, target);
}

void GameManager::RecordDamageSource(EnemyUnit& target, const CombatDamageSource& source, float actualDamage)
{
    // A hit that took no health raises no event. This method only notifies listeners and adds
    // nothing to the damage totals, which RecordEffectiveDamage keeps, so a hit must be reported
    // to both.
    if (actualDamage > 0.0f)
        DamageResolved.Raise(target, source, actualDamage);
}

void GameManager::RecordEffectiveDamage(float amount, const EnemyUnit* enemy)
{
    systems->referee.RecordEffectiveDamage(amount, enemy);
}

void GameManager::RecordBasicAttackResolved(HeroUnit& hero)
{
    BasicAttackResolved.Raise(hero);
}

void GameManager::RecordActiveSkillResolved(HeroUnit& hero)
{
    ActiveSkillResolved.Raise(hero);
}

void GameManager::RecordEnemySupportCast(EnemyUnit& source, int affected)
{
    EnemySupportCast.Raise(source, affected);
}

void GameManager::OnEnemyKilled(EnemyUnit& enemy, const CombatDamageSource& lethalSource)
{
    systems->kills.Settle(enemy, lethalSource);
}

void GameManager::OnEnemyKilled(EnemyUnit& enemy)
{
    // For a death without a known attacker: the default source stands in, and the kill is settled
    // along the same path as any other.
    OnEnemyKilled(enemy, CombatDamageSource());
}

void GameManager::OnEnemyCompletedLoop(EnemyUnit& enemy)
{
    // The telemetry is optional, hence the test. It counts an enemy whose loopCount is exactly 1,
    // so the caller must raise that count before reporting the loop, or the first lap is missed.
    if (systems->world.growthTrialTelemetry)
        systems->world.growthTrialTelemetry->RecordLoop(enemy);
    systems->boss.OnCompletedLoop(enemy);
}

void GameManager::OnBossHealthChanged(EnemyUnit& boss, float previousRatio, float currentRatio)
{
    // Both ratios are passed on so that a threshold jumped over by one hit can be noticed: a fall
    // from 0.55 to 0.45 crosses one half without ever being equal to it.
    systems->boss.OnHealthChanged(boss, previousRatio, currentRatio);
}

void GameManager::UpdateBossLifecycle(EnemyUnit& boss, float deltaTime)
{
    systems->boss.UpdateLifecycle(boss, deltaTime);
}

int GameManager::SpawnSupportSummons(EnemyUnit& summoner)
{
    return systems->supportCasts.SpawnSummons(summoner);
}

void GameManager::ShowEnemySupportEffect(const EnemyUnit& source, const EnemyUnit& target)
{
    systems->supportCasts.ShowEffect(source, target);
}

// Map and camera

const std::vector<std::vector<Vec3>>& GameManager::BattlePaths() const
{
    return systems->world.battlefield.BattlePaths();
}

Vec3 GameManager::SpawnPoint() const
{
    return systems->world.battlefield.SpawnPoint();
}

Vec3 GameManager::EntryJunction() const
{
    return systems->world.battlefield.EntryJunction();
}

Vec2 GameManager::MapMin() const
{
    return systems->world.battlefield.MapMin();
}

Vec2 GameManager::MapMax() const
{
    return systems->world.battlefield.MapMax();
}

const std::vector<Handle<TowerSlot>>& GameManager::Slots() const
{
    return systems->world.battlefield.Slots();
}

bool GameManager::SlotsVisible() const
{
    return systems->world.battlefield.SlotsVisible();
}

void GameManager::SetCameraFromMapNormalized(Vec2 normalizedPosition)
{
    systems->mapInput.View().LookAtNormalized(normalizedPosition);
}

void GameManager::ApplyBattleSafeViewport(Rect viewport)
{
    systems->mapInput.ApplySafeViewport(viewport);
}

void GameManager::HandleAreaSelection()
{
    // Only the shop and the equipment panel block the tool here. A manual pause doesn't, so an
    // area can still be selected while the battle stands still.
    if (!systems->world.pace.pause.IsPanelOpen())
        systems->world.slotAreaTool.HandleAreaSelection(systems->world.settings.placementCellSize);
}

} // namespace Keepstone
