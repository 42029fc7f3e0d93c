/*
 * Shoots the main menu: its settings before and after they change, the screen after the start
 * button is submitted, and a start when the battle scene's file has been removed.
 */
#include "Engine/Widgets/ButtonWidget.h"
#include "driver/OnScreen.h"
#include "shots/Studio.h"

namespace Keepstone
{
namespace
{

const Scenario Menu("menu", [](Studio& studio) {
    studio.Open(MainMenuScene);
    studio.Shoot("menu");

    studio.Click(OnScreen::PointOf("SettingsButton"));
    studio.Shoot("menu-settings");
    studio.Click(OnScreen::PointOf("VolumeSlider"));
    studio.Click(OnScreen::PointOf("FullscreenToggle"));
    studio.Shoot("menu-settings-changed");

    studio.Click(OnScreen::PointOf("CloseSettingsButton"));
    OnScreen::Get("StartButton").Object().Get<ButtonWidget>()->Submit();
    studio.Shoot("menu-loading");
});

const Scenario MissingBattle("menu-missing-battle", [](Studio& studio) {
    // Has to come before Open. The scene constant carries no extension, so it is added here.
    studio.files.Remove(std::string(BattleScene) + ".json");
    studio.Open(MainMenuScene);
    studio.Click(OnScreen::PointOf("StartButton"));
    studio.Shoot("menu-missing-battle");
});

} // namespace
} // namespace Keepstone
