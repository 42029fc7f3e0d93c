/*
 * Builds the battle HUD, binds it to a run and drives it. EnsureCreated finds or makes the
 * controller, OnCreate builds the regions once, and Bind may then be called again for another run,
 * or with null to let go of it. OnFrame passes the run's state to the regions, and OnLateFrame
 * fits the layout to the safe area afterwards. All regions share one HudContext, so what Build and
 * Bind put there decides how they behave. Until the build has succeeded, the other entry points do
 * nothing.
 */
#include "UI/Hud/GameHudController.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Platform.h"
#include "Engine/Scene/World.h"
#include "Engine/Widgets/WidgetCanvas.h"
#include "Engine/Widgets/WidgetEventSystem.h"
#include "UI/Fallback/BuiltInShop.h"
#include "UI/Fallback/CornerButtons.h"
#include "UI/Hud/BattleNavigation.h"
#include "UI/Hud/BattleSettings.h"
#include "UI/Hud/DeploymentDrag.h"
#include "UI/Hud/DeploymentTray.h"
#include "UI/Hud/GameHudRangeIndicator.h"
#include "UI/Hud/GoldStageFeedback.h"
#include "UI/Hud/Minimap.h"
#include "UI/Hud/ResultScreen.h"
#include "UI/Hud/SafeAreaFrame.h"
#include "UI/Hud/SelectedHeroPanel.h"
#include "UI/Hud/TopStatusBar.h"
#include "UI/Kit/VelmoorSentrelRewardedAds.h"
#include "UI/Kit/VelmoorUiFeedback.h"
#include "UI/Shop/VelmoorSentrelRuntimeShop.h"

namespace Keepstone
{
namespace
{

constexpr int CanvasSortingOrder = 100;
constexpr Vec2 DesktopResolution{1920.0f, 1080.0f};
// The smaller reference makes everything larger: on the same screen 1920 / 1600 = 1.2 times the
// desktop size.
constexpr Vec2 MobileResolution{1600.0f, 900.0f};

} // namespace

/// Each is built in its turn by GameHudController::Build.
struct HudRegions
{
    // Optional, so that each region can be constructed in place at its own moment during the build
    // rather than together with this struct.
    std::optional<TopStatusBar> topBar;
    std::optional<Minimap> minimap;
    std::unique_ptr<DeploymentTray> tray;
    std::optional<SelectedHeroPanel> heroPanel;
    std::optional<CornerButtons> cornerButtons;
    std::optional<BuiltInShop> builtInShop; ///< None when there is a run shop.
    std::optional<ResultScreen> result;
    std::optional<GoldStageFeedback> feedback;
    Handle<DeploymentDrag> drag;
    std::optional<SafeAreaFrame> safeAreaFrame;
    std::optional<BattleNavigation> navigation;
    std::optional<BattleSettings> settings;
    Handle<GameHudRangeIndicator> rangeIndicator;
};

GameHudController* GameHudController::EnsureCreated(GameManager* run)
{
    // An existing HUD is used again and only bound anew. One that is already marked as destroyed
    // counts as missing.
    auto* hud = World::Get().FindFirst<GameHudController>();
    if (hud == nullptr || hud->IsDestroyed())
    {
        hud = &SceneObject::Create("GameHUD").Add<GameHudController>();
        // OnCreate has run by now, so a failed build shows here. The half-built HUD is removed and
        // the caller gets null.
        if (!hud->IsInitialized())
        {
            hud->Object().Destroy();
            return nullptr;
        }
    }
    hud->Bind(run);
    return hud;
}

// Defined here because HudRegions is complete only in this file, and the unique_ptr that holds it
// needs the full type to delete it.
GameHudController::GameHudController() = default;
GameHudController::~GameHudController() = default;

void GameHudController::OnCreate()
{
    // The regions outlive a failed build, because the buttons that were made still refer to them.
    regions = std::make_unique<HudRegions>();
    RunGuarded([this] {
        Build();
        // Reached only if Build did not throw, so the flag vouches for the context, the canvas and
        // all regions at once.
        initialized = true;
    });
}

void GameHudController::Build()
{
    context = std::make_unique<HudContext>(HudContext{HudWidgetKit(VelmoorSentrelUiTheme::LoadShipped())});
    BuildCanvas();

    // Each region is drawn above the ones before it.
    regions->topBar.emplace(*context);
    const HudWidgetKit& kit = context->kit;
    // The shop has to exist before the tray and the drag are built, since both choose their form
    // by it.
    context->runtimeShop = VelmoorSentrelRuntimeShop::Create(*context->safeArea, kit.Theme(), kit.HudFont());
    regions->minimap.emplace(*context);
    regions->tray = DeploymentTray::Create(*context);
    regions->heroPanel.emplace(*context);
    regions->cornerButtons.emplace(*context);
    // The shop was created early and would lie under the regions made since. It is lifted above
    // them here, while those that follow still end up above it.
    if (context->runtimeShop)
        context->runtimeShop->Object().SetAsLastSibling();
    else
        regions->builtInShop.emplace(*context);
    regions->result.emplace(*context);
    regions->feedback.emplace(*context);
    regions->drag = context->safeArea->Object().Add<DeploymentDrag>(*context);
    regions->safeAreaFrame.emplace(*context);
    // The settings do not exist yet at this point. The callbacks look them up when pressed, by
    // which time the next line has built them.
    regions->navigation.emplace(*context, [this] { regions->settings->Open(); }, [this] { HandleBackPressed(); });
    regions->settings.emplace(*context, *regions->drag);
    regions->rangeIndicator = SceneObject::Create("SelectedHeroRange", &Object()).Add<GameHudRangeIndicator>();

    // Comes last because it reaches only the buttons that exist now, hidden ones included.
    Object().ForEachInChildren<ButtonWidget>(Search::IncludeInactive, VelmoorUiFeedback::BindClick);
}

void GameHudController::BuildCanvas()
{
    WidgetRect& screen = WidgetRect::Create(Object(), "Canvas");
    canvas = screen.Object().Add<WidgetCanvas>();
    canvas->SetSortingOrder(CanvasSortingOrder);
    canvas->pixelPerfect = true;
    canvas->scaler.referenceResolution = DesktopResolution;
    // One event system serves the whole scene, so one is added only where none is present.
    if (WidgetEventSystem::Current() == nullptr)
        SceneObject::Create("EventSystem", &Object()).Add<WidgetEventSystem>();
    context->safeArea = CreateEmptyRect(screen, "SafeArea", Stretched());
}

void GameHudController::Bind(GameManager* run)
{
    if (!initialized)
        return;
    // Set before the check for null, so that binding null really unbinds: BoundRun then returns
    // null and OnFrame stops refreshing.
    context->run = run;
    if (run == nullptr)
        return;

    regions->minimap->Bind(*run, *this);
    if (context->runtimeShop)
        context->runtimeShop->Bind(run);
    const HudWidgetKit& kit = context->kit;
    // Fetched here and not in Build, because it needs the run.
    context->rewardedAds = VelmoorSentrelRewardedAds::GetOrCreate(*context->safeArea, run, kit.Theme(), kit.HudFont());
    ConfigureMobilePresentation(GameManager::UsesMobileInterface());
    run->SetLegacyGuiEnabled(false);
    Log::Info("[KPX] GameHUD enabled with the velmoor sentrel layout.");
}

GameManager* GameHudController::BoundRun() const
{
    // The flag is tested first, since a build that failed early may have left no context at all.
    return initialized ? context->run.Get() : nullptr;
}

void GameHudController::ConfigureMobilePresentation(bool mobile)
{
    if (!initialized)
        return;
    // Must precede the assignment below, as it compares the old mode with the new one. Leaving the
    // mobile layout gives the battle the full viewport back.
    if (context->mobileLayout && !mobile && context->run)
        context->run->ApplyBattleSafeViewport({0.0f, 0.0f, 1.0f, 1.0f});

    context->mobileLayout = mobile;
    canvas->scaler.referenceResolution = mobile ? MobileResolution : DesktopResolution;
    // The mobile layout can also be used on a desktop, where there is no orientation to lock.
    if (mobile && Platform::Get().IsMobile())
        Platform::Get().LockLandscape();
    RefreshMobileLayout();
}

void GameHudController::OnFrame()
{
    GameManager* run = BoundRun();
    if (run == nullptr)
        return;
    // Handled before the regions refresh, so that they show its effect in the same frame.
    if (BackKey::WasPressed())
        HandleBackPressed();

    regions->topBar->Refresh(*run);
    regions->cornerButtons->Refresh(*run);
    regions->feedback->Refresh(*run);
    regions->tray->Refresh(*run);
    regions->heroPanel->Refresh(*run);
    // Follows the panel's refresh, so that the range belongs to the hero the panel shows now.
    regions->rangeIndicator->SetHero(regions->heroPanel->ShownHero());
    regions->drag->RefreshDragGhost();
    if (regions->builtInShop)
        regions->builtInShop->Refresh(*run);
    regions->result->Refresh(*run);
    regions->settings->Refresh();
    regions->minimap->Refresh();
}

void GameHudController::HandleBackPressed()
{
    GameManager* run = BoundRun();
    // While the main menu is loading, the press is dropped.
    if (run == nullptr || regions->settings->IsLoadingMenu())
        return;

    // One press undoes one thing, and the first match wins: a busy ad request, the settings, a
    // drag, the tooltip, the shop's own pages, an open shop or equipment view, the selected hero.
    // Only when nothing is left does it open the settings, already asking to confirm the return.
    if (context->rewardedAds && context->rewardedAds->IsBusy())
        context->rewardedAds->CancelRequest();
    else if (regions->settings->IsOpen())
        regions->settings->StepBack();
    else if (run->IsDraggingHero())
        regions->drag->CancelDeploymentDrag();
    else if (regions->heroPanel->Tooltip().IsOpen())
        regions->heroPanel->Tooltip().Close();
    else if (context->runtimeShop && context->runtimeShop->TryHandleBack())
        return;
    else if (run->IsShopOpen() || run->IsEquipmentOpen())
    {
        run->CloseShop();
        run->CloseEquipment();
    }
    else if (run->SelectedHero() != nullptr)
        run->SetSelectedHero(nullptr);
    else
        regions->settings->OpenToConfirmReturn();
}

void GameHudController::OnLateFrame()
{
    if (!initialized)
        return;
    // Repeated every frame, after the regions have been refreshed, so a changed safe area or panel
    // size is picked up without a notification.
    RefreshMobileLayout();
    regions->topBar->FitPressurePanel();
    if (context->runtimeShop)
        regions->minimap->MakeWayFor(regions->heroPanel->Panel());
}

void GameHudController::RefreshMobileLayout()
{
    // The safe area is brought up to date first, because the room for all the layouts below is
    // measured from it.
    regions->safeAreaFrame->Refresh();
    const Vec2 room = context->safeArea->Size();
    if (context->mobileLayout)
    {
        regions->topBar->ApplyMobileLayout();
        if (context->runtimeShop)
            context->runtimeShop->ApplyMobileLayout(room.y);
        regions->minimap->ApplyMobileLayout(room.x);
        regions->heroPanel->ApplyMobileLayout(room.y);
    }
    // Applies to the desktop layout too, where a small window can leave too little room.
    regions->settings->FitInto(room);

    const GameManager* run = BoundRun();
    if (run == nullptr)
        return;
    regions->navigation->Refresh(*run, regions->settings->IsLoadingMenu());

    // An ad dialog has put itself on top, and must stay there.
    if (regions->settings->IsOpen())
        regions->settings->BringToFront();
    else if (!run->RewardedAdPending())
        regions->navigation->BringToFront();
}

void GameHudController::OnDestroy()
{
    // Gives the run back the GUI that Bind switched off. If the build failed or no run is bound,
    // there is nothing to restore.
    if (GameManager* run = BoundRun())
        run->SetLegacyGuiEnabled(true);
}

} // namespace Keepstone
