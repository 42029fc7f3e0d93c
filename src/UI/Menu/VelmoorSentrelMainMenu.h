// The first screen of the game. It sits on the menu scene's canvas, wires the authored controls, keeps them inside the
// screen's safe area, and starts the battle.
#pragma once

#include "Core/ScenePaths.h"
#include "Engine/Base/Event.h"
#include "Engine/Widgets/WidgetRect.h"

namespace Keepstone
{

class ButtonWidget;
class SliderWidget;
class TextLabel;
class ToggleWidget;

class VelmoorSentrelMainMenu final : public Widget
{
public:
    static constexpr std::string_view ScenePath = MainMenuScene;
    static constexpr std::string_view BattleScenePath = BattleScene;

    // The scene must give all of these.
    Handle<ButtonWidget> StartButton;
    Handle<ButtonWidget> SettingsButton;
    Handle<ButtonWidget> CloseSettingsButton; ///< Its parent is the settings panel.
    Handle<SceneObject> SettingsOverlay;
    Handle<SliderWidget> VolumeSlider;
    Handle<ToggleWidget> FullscreenToggle;
    Handle<TextLabel> VolumeValue;
    Handle<TextLabel> StatusLabel;

    /// From a successful start until the scene changes.
    bool IsLoading() const { return loading; }

    /// Ignored while loading or in the settings. A failure shows in the status line and leaves the menu usable.
    void StartGame();

    void OpenSettings();

    /// Also writes the settings to disk.
    void CloseSettings();
    void ChangeVolume(float value);
    static void ChangeFullscreen(bool value);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void WireControls();
    void SetLoading(bool value, std::string_view status);

    Handle<WidgetRect> composition;
    Handle<WidgetRect> settingsPanel;
    std::vector<Subscription> subscriptions;
    bool loading = false;
};

} // namespace Keepstone
