// The box at the top right: the size of the wave, or whatever matters most about a boss that is coming or has come.
#pragma once

#include "UI/Kit/HudContext.h"

namespace Keepstone
{

class BossBox
{
public:
    explicit BossBox(const HudContext& context);

    /// "mm:ss", rounded down. Negative times are zero, and minutes go on past 99.
    static std::string FormatBossTime(float seconds);

    void Refresh(const GameManager& run);

private:
    /// The label, set to a font size and colour.
    TextLabel& Styled(float size, const Color& color = HudPalette::DangerRed);

    void ShowMiniBoss(const GameManager& run);
    void ShowBossFight(const GameManager& run);

    Handle<TextLabel> bossText;
};

} // namespace Keepstone
