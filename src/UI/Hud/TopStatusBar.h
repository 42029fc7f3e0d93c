// The run at a glance: the wave record with the speed and pause buttons below it, the pressure, the gold and the boss.
#pragma once

#include "UI/Hud/BossBox.h"
#include "UI/Hud/PressurePanel.h"

namespace Keepstone
{

class TopStatusBar
{
public:
    explicit TopStatusBar(const HudContext& hud);

    void Refresh(const GameManager& run);

    /// Keeps the pressure panel clear of the record and the gold, however narrow the safe area is.
    void FitPressurePanel();

    /// Makes the two buttons large enough for a thumb.
    void ApplyMobileLayout();

private:
    TextLabel& BuildRecord() const;
    ButtonWidget& BuildButton(std::string name, std::string_view label, float y, ClickAction action) const;
    TextLabel& BuildGold() const;
    void RefreshButtons(const GameManager& run);

    // In the order of building.
    const HudContext& context;
    Handle<TextLabel> recordText;
    Handle<ButtonWidget> battleSpeedButton;
    Handle<ButtonWidget> battlePauseButton;
    PressurePanel pressure;
    Handle<TextLabel> goldText;
    BossBox bossBox;

    Watched<int, bool> shownSpeedAndPause;
    Watched<int, int> shownWave;
    Watched<int> shownGold;
};

} // namespace Keepstone
