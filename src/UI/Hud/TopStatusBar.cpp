/*
 * Builds the status widgets of a run inside the HUD's safe area and keeps them in step with the
 * game. The constructor creates them and fits the pressure panel once; Refresh then passes the
 * run's state on to the buttons, the texts, the pressure panel and the boss box. Texts are
 * rewritten only when their watched values change. FitPressurePanel reads the safe area's width at
 * the time of the call, so a later change of width needs another call.
 */
#include "UI/Hud/TopStatusBar.h"

namespace Keepstone
{
namespace
{

constexpr Placement RecordPanel = Pinned(Anchor::TopLeft, {24, -22}, {286, 142});
constexpr Placement GoldPanel = Pinned(Anchor::TopRight, {-298, -38}, {212, 110});
constexpr float PanelGap = 20.0f;

// Below the record panel and the navigation bar.
constexpr float SpeedButtonY = -252.0f;
constexpr float PauseButtonY = -314.0f;
constexpr float MobileButtonHeight = 64.0f;
constexpr float MobileButtonPitch = 76.0f;

} // namespace

// Members are initialised in the order of their declaration, so context is bound before the Build
// functions read it, and the pressure panel exists before the body fits it.
TopStatusBar::TopStatusBar(const HudContext& hud)
    : context(hud),
      recordText(BuildRecord()),
      battleSpeedButton(BuildButton("BattleSpeed", "X1", SpeedButtonY, hud.Command(&GameManager::CycleBattleSpeed))),
      battlePauseButton(BuildButton("BattlePause", "暂停", PauseButtonY, hud.Command(&GameManager::ToggleBattlePause))),
      pressure(hud),
      goldText(BuildGold()),
      bossBox(hud)
{
    FitPressurePanel();
}

TextLabel& TopStatusBar::BuildRecord() const
{
    WidgetRect& panel = context.kit.CreateFramedPanel(*context.safeArea, "SentrelRecord", RecordPanel);
    return context.kit.CreateText(panel, "RecordText", "哨守记录", {28, HudPalette::Outline, TextAlignment::MiddleLeft},
                                  Stretched(54, 42, 18, 16));
}

ButtonWidget& TopStatusBar::BuildButton(std::string name, std::string_view label, float y, ClickAction action) const
{
    const Placement place = Pinned(Anchor::TopLeft, {RecordPanel.position.x, y}, {RecordPanel.size.x, 52});
    ButtonWidget& button =
        context.kit.CreateButton(*context.safeArea, std::move(name), label, place, std::move(action));
    LabelOf(button).style.fontSize = 20.0f;
    return button;
}

TextLabel& TopStatusBar::BuildGold() const
{
    const HudWidgetKit& kit = context.kit;
    WidgetRect& panel = kit.CreateFramedPanel(*context.safeArea, "Gold", GoldPanel);
    TextLabel& text = kit.CreateText(panel, "GoldText", "金币", {28, HudPalette::Outline}, Stretched(14, 18, 12, 12));
    HudWidgetKit::AddPanelIcon(panel, "CoinIcon", kit.CoreIcon(VelmoorSentrelCoreIcon::Coin));
    return text;
}

void TopStatusBar::Refresh(const GameManager& run)
{
    RefreshButtons(run);
    if (shownWave.Changed(run.CurrentWaveNumber(), run.TotalWaveCount()))
    {
        if (run.CurrentWaveNumber() <= 0)
            recordText->SetText("哨守记录\n等待英雄部署");
        else
            recordText->Print("哨守记录\n第 {}/{} 波", run.CurrentWaveNumber(), run.TotalWaveCount());
    }
    pressure.Show(run.GetMonsterPressure(), run.MaxMonsterCount());
    if (shownGold.Changed(run.Gold()))
    {
        goldText->Print("{}\n{}", context.kit.CoreIcon(VelmoorSentrelCoreIcon::Coin) ? "金币" : "●  金币", run.Gold());
        goldText->SetColor(run.Gold() > 0 ? HudPalette::Outline : HudPalette::DangerRed);
    }
    bossBox.Refresh(run);
}

void TopStatusBar::RefreshButtons(const GameManager& run)
{
    // Set ahead of the early return below, since the game can end while speed and pause stay as
    // they were.
    battleSpeedButton->interactable = !run.GameOver();
    battlePauseButton->interactable = !run.GameOver();
    if (!shownSpeedAndPause.Changed(run.BattleSpeed(), run.IsManuallyPaused()))
        return;
    LabelOf(*battleSpeedButton).Print("X{}", run.BattleSpeed());
    LabelOf(*battlePauseButton).SetText(run.IsManuallyPaused() ? "继续" : "暂停");
}

// The free span runs from the record's right edge to the gold panel's left edge, less a gap on
// both sides. In a safe area 1920 wide that is 24 + 286 + 20 = 330 to 1920 - 298 - 212 - 20 =
// 1390, with 960 as the middle. Without a positive width the panel is left as it is.
void TopStatusBar::FitPressurePanel()
{
    const float width = context.safeArea->Width();
    if (width <= 0.0f)
        return;
    pressure.FitBetween(RecordPanel.position.x + RecordPanel.size.x + PanelGap,
                        width + GoldPanel.position.x - GoldPanel.size.x - PanelGap, width / 2.0f);
}

// The taller buttons need a wider pitch: pause moves from -314 to -252 - 76 = -328, which leaves
// 76 - 64 = 12 units between the two.
void TopStatusBar::ApplyMobileLayout()
{
    battleSpeedButton->GetRect().sizeDelta.y = MobileButtonHeight;
    battlePauseButton->GetRect().sizeDelta.y = MobileButtonHeight;
    battlePauseButton->GetRect().anchoredPosition.y = SpeedButtonY - MobileButtonPitch;
}

} // namespace Keepstone
