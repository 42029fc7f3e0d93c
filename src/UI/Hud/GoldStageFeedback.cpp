/*
 * Fills one panel from the run's state on each Refresh. Settlement and growth message share the
 * same text, and neither shows after game over or while a shop page is open.
 */
#include "UI/Hud/GoldStageFeedback.h"

#include "Engine/Base/Format.h"
#include "Engine/Widgets/WidgetGroup.h"

namespace Keepstone
{

GoldStageFeedback::GoldStageFeedback(const HudContext& hud)
    : context(hud),
      panel(hud.kit.CreateFramedPanel(*hud.safeArea, "GoldStageFeedback", Pinned(Anchor::Top, {0, -190}, {520, 132}))),
      text(hud.kit.CreateText(*panel, "FeedbackText", "", {25, HudPalette::InkGreen}, Stretched(24, 24, 12, 12)))
{
    text->style.overflow = TextOverflow::Show;
    panel->Object().Add<WidgetGroup>().blocksRays = false;
    SetShown(*panel, false);
}

void GoldStageFeedback::Refresh(const GameManager& run)
{
    const bool mayShow = !run.GameOver() && !context.IsShopPageOpen();
    const bool showsSettlement = mayShow && run.Phase() == RunPhase::GoldSettlement;
    // Both flags may hold at once, and the branches below then prefer the settlement. When neither
    // holds, the old text stays in the hidden panel.
    const bool showsMessage = mayShow && run.HasGrowthFeedback() && !run.IsGoldStageActive();
    SetShown(*panel, showsSettlement || showsMessage);

    if (showsSettlement)
    {
        text->Print("金币关卡结算\n造成伤害  {}\n金币 +{}    当前 {}", Format::Fixed(run.GoldStageEffectiveDamage(), 0),
                    run.LastGoldStageReward(), run.Gold());
    }
    else if (showsMessage)
        text->SetText(run.LatestGrowthFeedback());
}

} // namespace Keepstone
