/*
 * Runs the main menu: it starts the battle scene, edits the user settings in an overlay and fits
 * the layout to the usable part of the screen. OnCreate checks the controls, and the other methods
 * use them unchecked. The loading flag and the open overlay act as locks: StartGame refuses under
 * either, OpenSettings while loading. Settings act as they are changed and are saved when the
 * overlay closes or a battle starts.
 */
#include "UI/Menu/VelmoorSentrelMainMenu.h"

#include "Engine/Base/Clock.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Platform.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Scene/World.h"
#include "Engine/Widgets/ButtonWidget.h"
#include "Engine/Widgets/SliderWidget.h"
#include "Engine/Widgets/TextLabel.h"
#include "Engine/Widgets/ToggleWidget.h"
#include "Engine/Widgets/WidgetEventSystem.h"
#include "Game/Run/GameManager.h"
#include "UI/Kit/BackKey.h"
#include "UI/Kit/VelmoorSentrelUserSettings.h"
#include "UI/Kit/VelmoorUiFeedback.h"

namespace Keepstone
{
namespace
{

namespace UserSettings = VelmoorSentrelUserSettings;

/// Word for word, as those who read the log search for it.
constexpr std::string_view MissingBattleError =
    "Main menu cannot load authored battle scene: Assets/Scenes/VelmoorSquareADemo";
// Stops the build if the battle scene's path changes and the message does not.
static_assert(MissingBattleError.ends_with(VelmoorSentrelMainMenu::BattleScenePath));

void Select(ButtonWidget& button)
{
    if (WidgetEventSystem* events = WidgetEventSystem::Current())
        events->Select(&button);
}

/// The pixels that the menu may use. A safe area that lies off the screen counts for nothing.
Rect UsableArea(const Rect& screen)
{
    const Rect safe = GameManager::UsesMobileInterface() ? Platform::Get().SafeArea().Intersection(screen) : screen;
    // An empty area would leave no room and shrink the menu to nothing.
    return safe.IsEmpty() ? screen : safe;
}

/// Centres the rect on the room, and shrinks it to fit. It is never enlarged.
void FitInto(WidgetRect& rect, const Rect& room)
{
    if (rect.LocalRect().IsEmpty())
        return;
    // A rect of 1920 by 1080 in a room of 1600 by 1080 takes the smaller ratio, 0.83, for both
    // axes.
    rect.SetScale(std::min({1.0f, room.width / rect.Width(), room.height / rect.Height()}));
    rect.anchoredPosition = room.Center();
}

} // namespace

void VelmoorSentrelMainMenu::OnCreate()
{
    if (!StartButton || !SettingsButton || !CloseSettingsButton || !SettingsOverlay || !VolumeSlider ||
        !FullscreenToggle || !VolumeValue || !StatusLabel)
    {
        // Switched off before the exception, as the frame methods use the controls without a
        // check.
        SetEnabled(false);
        throw ContentError("The main menu has not been given all of its controls.");
    }

    if (const SceneObject* child = Object().FindChild("Composition1920x1080"))
        composition = child->Get<WidgetRect>();
    // The panel is taken to be the parent of its close button, so moving that button in the scene
    // changes what is fitted to the screen.
    settingsPanel = CloseSettingsButton->GetRect().ParentRect();
    if (Platform::Get().IsMobile())
        Platform::Get().LockLandscape();

    WireControls();
    SettingsOverlay->SetActive(false);
    StatusLabel->SetText("");
}

void VelmoorSentrelMainMenu::WireControls()
{
    const auto wire = [this](ButtonWidget& button, void (VelmoorSentrelMainMenu::*action)()) {
        subscriptions.push_back(button.Clicked.Subscribe([this, action] { (this->*action)(); }));
        VelmoorUiFeedback::BindClick(button);
    };
    wire(*StartButton, &VelmoorSentrelMainMenu::StartGame);
    wire(*SettingsButton, &VelmoorSentrelMainMenu::OpenSettings);
    wire(*CloseSettingsButton, &VelmoorSentrelMainMenu::CloseSettings);
    subscriptions.push_back(VolumeSlider->Changed.Subscribe([this](float value) { ChangeVolume(value); }));
    subscriptions.push_back(FullscreenToggle->Changed.Subscribe(ChangeFullscreen));
}

void VelmoorSentrelMainMenu::OnStart()
{
    Select(*StartButton);
}

void VelmoorSentrelMainMenu::OnFrame()
{
    if (SettingsOverlay->IsActiveSelf() && BackKey::WasPressed())
        CloseSettings();
}

void VelmoorSentrelMainMenu::OnLateFrame()
{
    const Rect screen = Rect::FromMinMax({}, Platform::Get().ScreenSize());
    if (!composition || !settingsPanel || screen.IsEmpty() || GetRect().LocalRect().IsEmpty())
        return;

    const Rect usable = UsableArea(screen);
    const Vec2 unitsPerPixel = GetRect().Size() / screen.Size();
    // Pixels from the screen's corner become canvas units from its centre. On a screen of 2400 by
    // 1080 with 100 pixels lost on the left, the centre moves 50 pixels right; at 0.8 units a
    // pixel the room is 1840 wide and centred at 40.
    const Rect room =
        Rect::FromCenter((usable.Center() - screen.Center()) * unitsPerPixel, usable.Size() * unitsPerPixel);
    FitInto(*composition, room);
    FitInto(*settingsPanel, room);
}

void VelmoorSentrelMainMenu::StartGame()
{
    if (loading || SettingsOverlay->IsActiveSelf())
        return;
    // A probe for the scene's presence; the text itself is not used.
    if (!Resources::Get().LoadText(BattleScenePath))
    {
        StatusLabel->SetText("荒原地图未加入构建列表，请重新生成主菜单。");
        Log::Error("{}", MissingBattleError);
        return;
    }

    // Locked before the load begins, so a second press cannot start another.
    SetLoading(true, "正在进入荒原……");
    Clock::Get().SetTimeScale(1.0f);
    UserSettings::Save();
    if (World::CanLoadScene(BattleScenePath))
    {
        World::Get().LoadSceneAsync(BattleScenePath);
        return;
    }
    // Unlocks the buttons again, so that the player can retry.
    SetLoading(false, "地图加载失败，请重试。");
    Log::Error("LoadSceneAsync returned no operation.");
}

void VelmoorSentrelMainMenu::SetLoading(bool value, std::string_view status)
{
    loading = value;
    StartButton->interactable = !loading;
    SettingsButton->interactable = !loading;
    StatusLabel->SetText(status);
}

void VelmoorSentrelMainMenu::OpenSettings()
{
    if (loading)
        return;
    // Set silently, as a change event would store what is merely being displayed: a screen mode
    // that the player had not chosen would become a stored choice. The label is therefore written
    // here.
    VolumeSlider->SetValueSilently(UserSettings::MasterVolume());
    FullscreenToggle->SetOnSilently(UserSettings::Fullscreen());
    VolumeValue->SetText(UserSettings::FormatVolume(VolumeSlider->Value()));
    SettingsOverlay->SetActive(true);
    Select(*CloseSettingsButton);
}

void VelmoorSentrelMainMenu::CloseSettings()
{
    UserSettings::Save();
    SettingsOverlay->SetActive(false);
    // Focus goes back to the button that opened the overlay, as the close button is now hidden.
    Select(*SettingsButton);
}

void VelmoorSentrelMainMenu::ChangeVolume(float value)
{
    UserSettings::SetVolume(value);
    // Reads the volume back, so the label shows what is stored even if the new value was clamped
    // or ignored.
    VolumeValue->SetText(UserSettings::FormatVolume(UserSettings::MasterVolume()));
}

void VelmoorSentrelMainMenu::ChangeFullscreen(bool value)
{
    UserSettings::SetFullscreen(value);
}

void VelmoorSentrelMainMenu::Describe(Fields& fields)
{
    fields("StartButton", StartButton);
    fields("SettingsButton", SettingsButton);
    fields("CloseSettingsButton", CloseSettingsButton);
    fields("SettingsOverlay", SettingsOverlay);
    fields("VolumeSlider", VolumeSlider);
    fields("FullscreenToggle", FullscreenToggle);
    fields("VolumeValue", VolumeValue);
    fields("StatusLabel", StatusLabel);
}

} // namespace Keepstone
