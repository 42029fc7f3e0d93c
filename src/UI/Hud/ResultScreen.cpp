/*
 * Builds the end-of-run overlay once, hidden, and fills it from the run's state at each refresh.
 * One predicate decides both whether the continue offer is displayed and whether a click on it is
 * acted on. The widgets are created in the constructor; a refresh only switches texts, visibility,
 * enabled state and the layout.
 */
#include "UI/Hud/ResultScreen.h"

#include "UI/Kit/RewardedAdUi.h"
#include "UI/Kit/VelmoorSentrelRewardedAds.h"

namespace Keepstone
{
namespace
{

// The placements that differ with and without the offer. Title, hint and ad button have a single
// place, given where they are created.
struct ResultLayout
{
    Placement panel;
    Placement text;
    Placement retry;
};

constexpr ResultLayout PlainLayout{Pinned(Anchor::Center, {}, {520, 347}), Pinned(Anchor::Top, {0, -110}, {440, 116}),
                                   Pinned(Anchor::Bottom, {0, 40}, {256, 88})};
// The retry button narrows to 224 and moves to -118 to make room for the ad button at +118: the
// centres are 236 apart, which leaves a gap of 12.
constexpr ResultLayout OfferLayout{Pinned(Anchor::Center, {}, {520, 387}), Pinned(Anchor::Top, {0, -98}, {440, 100}),
                                   Pinned(Anchor::Bottom, {-118, 40}, {224, 72})};

bool OffersContinue(const GameManager& run)
{
    return run.GameOver() && !run.Victory() && run.DefeatReason() == RunDefeatReason::MonsterPressure;
}

} // namespace

ResultScreen::ResultScreen(const HudContext& hud)
    : context(hud),
      overlay(CreateOverlay(*hud.safeArea, "ResultOverlay")),
      panel(hud.kit.CreateFramedPanel(*overlay, "ResultPanel", PlainLayout.panel))
{
    // The sprite's frame lies inside its rect, below the crest that carries the title.
    if (SceneObject* rivets = panel->Object().FindChild("Rivets"))
        WidgetRect::Of(*rivets).Stretch(22, 22, 26, 56);

    const HudWidgetKit& kit = hud.kit;
    title =
        kit.CreateText(*panel, "ResultTitle", "", {32, HudPalette::InkGreen}, Pinned(Anchor::Top, {0, -12}, {168, 64}));
    text = kit.CreateText(*panel, "ResultText", "", {48, HudPalette::InkGreen}, PlainLayout.text);
    retryButton =
        kit.CreateButton(*panel, "Retry", "重新哨守", PlainLayout.retry, hud.Command(&GameManager::RestartGame));
    adHint = kit.CreateText(*panel, "RewardedContinueHint", "观看广告后，压力 −50", {24, HudPalette::InkGreen},
                            Pinned(Anchor::Top, {0, -198}, {440, 38}));
    adButton = kit.CreateButton(*panel, "RewardedContinue", "看广告继续", Pinned(Anchor::Bottom, {118, 40}, {224, 72}),
                                hud.Command([this](const GameManager& run) { RequestContinue(run); }));
    RewardedAdUi::AddIcon(*adButton);
    SetShown(*overlay, false);
}

void ResultScreen::Refresh(const GameManager& run)
{
    SetShown(*overlay, run.GameOver());
    if (!run.GameOver())
        return;

    title->SetText(run.Victory() ? "胜利！" : "哨守失败");
    title->style.alignment = run.Victory() ? TextAlignment::InkCenter : TextAlignment::MiddleCenter;
    text->SetText(run.Victory() ? "首领已被击败" : run.DefeatReasonText());

    const bool offer = OffersContinue(run);
    const ResultLayout& layout = offer ? OfferLayout : PlainLayout;
    layout.panel.ApplyTo(*panel);
    layout.text.ApplyTo(text->GetRect());
    layout.retry.ApplyTo(retryButton->GetRect());
    SetShown(*adHint, offer);
    SetShown(*adButton, offer);
    // Both buttons are locked while an ad is pending, so a restart cannot cross an open request.
    retryButton->interactable = !run.RewardedAdPending();
    adButton->interactable = !run.RewardedAdPending();
}

void ResultScreen::RequestContinue(const GameManager& run) const
{
    // Asked again at the click, because the run may have moved on since the last refresh. Without
    // an ad service the click does nothing.
    if (!OffersContinue(run) || !context.rewardedAds)
        return;
    context.rewardedAds->Request(
        "pressure_continue", "续关规则尚未确定\n当前只展示入口，不播放广告或修改压力。", [] { return false; }, false);
}

} // namespace Keepstone
