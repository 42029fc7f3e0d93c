/*
 * Connects the HUD to the engine by type name and to a run by creation. Registration has to come
 * before a template that names one of these components is loaded.
 */
#include "UI/Hud/HudComponents.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "UI/Fallback/FallbackHud.h"
#include "UI/Hud/GameHudController.h"
#include "UI/Hud/SelectedHeroPanelView.h"
#include "UI/Kit/EquipmentSlotGraphic.h"
#include "UI/Kit/HudContext.h"
#include "UI/Kit/HudRoundedRectGraphic.h"
#include "UI/Kit/VelmoorSentrelPanelBorderGraphic.h"
#include "UI/Kit/VelmoorSentrelPaperGraphic.h"
#include "UI/Shop/VelmoorSentrelPresentationSelector.h"

namespace Keepstone
{

void RegisterHudComponents()
{
    // The strings are the names templates use, so a renamed class must keep its string or have the
    // templates changed with it.
    RegisterComponent<EquipmentSlotGraphic>("EquipmentSlotGraphic");
    RegisterComponent<GameHudController>("GameHudController");
    RegisterComponent<HudRoundedRectGraphic>("HudRoundedRectGraphic");
    RegisterComponent<SelectedHeroPanelView>("SelectedHeroPanelView");
    RegisterComponent<VelmoorSentrelPanelBorderGraphic>("VelmoorSentrelPanelBorderGraphic");
    RegisterComponent<VelmoorSentrelPaperGraphic>("VelmoorSentrelPaperGraphic");
    RegisterComponent<VelmoorSentrelPresentationSelector>("VelmoorSentrelPresentationSelector");
}

void BattleHudHost::EnsureCreated(GameManager& run)
{
    // Reusing an existing component keeps repeated calls from adding a second fallback.
    run.Object().GetOrAdd<FallbackHud>();
    GameHudController::EnsureCreated(&run);
}

} // namespace Keepstone
