/*
 * Runs the battle's settings overlay with its volume slider, resume button and return to the main
 * menu. One panel serves two states, plain settings and the question before leaving, and
 * SetConfirmingReturn switches flag and texts together. Open sets the run's battle menu flag and
 * Close clears it. A requested scene change is remembered in menuRequest, and Refresh has to be
 * called in later frames to notice that it failed and undo the changed time scale.
 */
#include "UI/Hud/BattleSettings.h"

#include "Core/ScenePaths.h"
#include "Engine/Base/Clock.h"
#include "Engine/Scene/World.h"
#include "Engine/Widgets/SliderWidget.h"
#include "UI/Hud/DeploymentDrag.h"
#include "UI/Kit/VelmoorSentrelUserSettings.h"

namespace Keepstone
{
namespace
{

constexpr Vec2 PanelSize{680.0f, 480.0f};
constexpr Vec2 ButtonSize{282.0f, 88.0f};
constexpr float ScreenMargin = 16.0f;

std::string_view ControlsHint(bool mobile)
{
    return mobile ? "单指拖动地图 · 双指缩放\n从卡牌按下可拖放英雄" : "滚轮缩放 · 鼠标右键或中键拖动地图";
}

} // namespace

BattleSettings::BattleSettings(const HudContext& hud, DeploymentDrag& deploymentDrag)
    : context(hud),
      drag(deploymentDrag),
      overlay(CreateOverlay(*hud.safeArea, "BattleSettingsOverlay")),
      panel(hud.kit.CreateFramedPanel(*overlay, "BattleSettingsPanel", Pinned(Anchor::Center, {}, PanelSize)))
{
    const HudWidgetKit& kit = hud.kit;
    title = kit.CreateText(*panel, "Title", "设置", {34, HudPalette::Outline},
                           Spanning(Anchor::TopLeft, {30, -28}, {-60, 52}));
    BuildVolumeRow();
    hint = kit.CreateText(*panel, "Hint", "", {25, HudPalette::InkGreen},
                          Spanning(Anchor::TopLeft, {34, -205}, {-68, 96}));
    resumeButton = kit.CreateButton(*panel, "ResumeBattle", "继续游戏",
                                    Pinned(Anchor::BottomLeft, {40, 46}, ButtonSize), [this] { Close(); });
    // The buttons mirror each other: 40 units to the left edge, 358 + 282 = 640 leaves 40 to the
    // right one, and 36 lie between them.
    returnButton =
        kit.CreateButton(*panel, "ReturnMainMenu", "返回主菜单", Pinned(Anchor::BottomLeft, {358, 46}, ButtonSize),
                         [this] { RequestReturnToMenu(); });
    SetShown(*overlay, false);
}

void BattleSettings::BuildVolumeRow()
{
    const HudWidgetKit& kit = context.kit;
    kit.CreateText(*panel, "VolumeLabel", "总音量", {28, HudPalette::InkGreen, TextAlignment::MiddleLeft},
                   Pinned(Anchor::TopLeft, {42, -116}, {120, 56}));
    volumeValue = kit.CreateText(*panel, "VolumeValue", "100%", {26, HudPalette::InkGreen},
                                 Pinned(Anchor::TopLeft, {550, -116}, {100, 56}));

    ImageWidget& area =
        CreateSolidRect(*panel, "MasterVolume", Color::Clear(), Pinned(Anchor::TopLeft, {174, -108}, {364, 72}));
    // The area is invisible but takes the pointer, so the slider can be grasped anywhere in its
    // 364 by 72 units and not just on the thin track.
    area.rayCastTarget = true;
    CreateSolidRect(area.GetRect(), "Track", HudPalette::InkGreen, Spanning(Anchor::Center, {}, {-36, 12}));
    // Insets of 18 on both sides give 328 units, the same length as the track, so the handle's
    // centre stays on it.
    WidgetRect& handleArea = CreateEmptyRect(area.GetRect(), "HandleArea", Stretched(18, 18, 0, 0));
    ImageWidget& handle = CreateImage(handleArea, "Handle", kit.CoreIcon(VelmoorSentrelCoreIcon::Coin),
                                      Pinned(Anchor::Center, {}, {52, 52}));
    handle.rayCastTarget = true;

    volume = area.Object().Add<SliderWidget>();
    volume->handle = handle.GetRect();
    volume->targetGraphic = handle;
    // The volume changes while the handle moves; Save is called when the overlay closes or the
    // main menu is requested.
    volume->Changed.Listen([this](float value) {
        VelmoorSentrelUserSettings::SetVolume(value);
        volumeValue->SetText(VelmoorSentrelUserSettings::FormatVolume(value));
    });
}

void BattleSettings::Open()
{
    GameManager* run = context.run.Get();
    if (run == nullptr || run->RewardedAdPending() || IsLoadingMenu())
        return;

    // Ends a running deployment drag and closes the run's own popups before the overlay comes up.
    drag->CancelDeploymentDrag();
    if (context.runtimeShop)
        context.runtimeShop->HandleEscape();
    run->CloseShop();
    run->CloseEquipment();
    run->SetBattleMenuOpen(true);

    // Set without raising Changed, so the label has to be written by hand in the next line.
    volume->SetValueSilently(VelmoorSentrelUserSettings::MasterVolume());
    volumeValue->SetText(VelmoorSentrelUserSettings::FormatVolume(volume->Value()));
    // Also writes the hint, which the constructor leaves blank, and restores the plain texts after
    // an earlier confirmation.
    SetConfirmingReturn(false);
    SetShown(*overlay, true);
    BringToFront();
}

void BattleSettings::OpenToConfirmReturn()
{
    Open();
    // Open may have refused, so the question is asked only if the overlay is really showing.
    SetConfirmingReturn(IsOpen());
}

void BattleSettings::StepBack()
{
    if (confirmingReturn)
        SetConfirmingReturn(false);
    else
        Close();
}

void BattleSettings::Close()
{
    if (!context.run || IsLoadingMenu())
        return;
    VelmoorSentrelUserSettings::Save();
    SetShown(*overlay, false);
    // The texts can stay as they are, because Open rewrites them before the overlay is seen again.
    confirmingReturn = false;
    context.run->SetBattleMenuOpen(false);
}

void BattleSettings::SetConfirmingReturn(bool confirming)
{
    confirmingReturn = confirming;
    title->SetText(confirming ? "返回主菜单？" : "设置");
    hint->SetText(confirming ? "本局进度不会保留。\n确认返回主菜单吗？" : ControlsHint(context.mobileLayout));
    LabelOf(*returnButton).SetText(confirming ? "确认返回" : "返回主菜单");
    LabelOf(*resumeButton).SetText(confirming ? "继续本局" : "继续游戏");
}

void BattleSettings::RequestReturnToMenu()
{
    if (IsLoadingMenu())
        return;
    // The first press only changes the question on the panel; the second one gets past this point.
    if (!confirmingReturn)
    {
        SetConfirmingReturn(true);
        return;
    }
    // Tested before the clock is touched, so this refusal has nothing to undo.
    if (!World::CanLoadScene(MainMenuScene))
    {
        hint->SetText("主菜单未加入构建列表，请检查打包设置。");
        return;
    }

    VelmoorSentrelUserSettings::Save();
    Clock& clock = Clock::Get();
    // The old time scale must be read before the next line overwrites it. The clock is shared, so
    // a scale left by the battle would carry over into the menu.
    menuRequest = MenuRequest{clock.FrameCount(), clock.TimeScale()};
    clock.SetTimeScale(1.0f);
    World::Get().LoadScene(MainMenuScene);
}

void BattleSettings::Refresh()
{
    // The scene changes at the end of the frame that asked. To be here later means that it failed, which the world has
    // logged.
    if (!menuRequest || Clock::Get().FrameCount() == menuRequest->frame)
        return;
    // If the request was made in frame 500 at scale 0, frame 501 brings that 0 back. The
    // confirming state is left as it was, so one more press tries again.
    Clock::Get().SetTimeScale(menuRequest->previousTimeScale);
    menuRequest.reset();
    hint->SetText("返回失败，请重试。");
}

void BattleSettings::FitInto(Vec2 room)
{
    // The tighter direction decides. A room of 500 by 800 gives 468 / 680 = 0.69 across and 768 /
    // 480 = 1.6 down, so the scale is 0.69. The clamp stops the panel from growing beyond its own
    // size, and from a negative scale in a room smaller than the margins.
    const Vec2 scale = (room - Vec2(2.0f * ScreenMargin)) / PanelSize;
    panel->SetScale(Clamp01(std::min(scale.x, scale.y)));
}

} // namespace Keepstone
