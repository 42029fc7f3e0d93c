/*
 * Holds one reward while its dialog is open, and gives it out or drops it when the request ends.
 * Request stores the grant under a new id, then shows a text or starts the ad; the provider's
 * callback, the cancel button, the back key and the disabling of the component all end in Resolve.
 * The id tells the open request from earlier ones.
 */
#include "UI/Kit/VelmoorSentrelRewardedAds.h"

#include "Engine/Base/Log.h"
#include "Game/Run/GameManager.h"
#include "UI/Kit/BackKey.h"
#include "UI/Kit/RewardedAdUi.h"

namespace Keepstone
{

VelmoorSentrelRewardedAds& VelmoorSentrelRewardedAds::GetOrCreate(WidgetRect& canvas, GameManager* run,
                                                                  const Asset<VelmoorSentrelUiTheme>& theme,
                                                                  const Asset<Font>& font)
{
    if (auto* existing = canvas.Object().GetInChildren<VelmoorSentrelRewardedAds>(Search::IncludeInactive))
        return *existing;

    WidgetRect& root = CreateEmptyRect(canvas, "RewardedAdController", Stretched());
    auto& gate = root.Object().Add<VelmoorSentrelRewardedAds>();
    gate.manager = run;
    gate.BuildDialog(root, theme, font);
    return gate;
}

bool VelmoorSentrelRewardedAds::Request(std::string_view placement, std::string_view description, Grant reward,
                                        bool rewardReady)
{
    if (IsBusy() || !reward || !manager)
        return false;

    // Set before PlayAd, since a provider that answers inside Show would otherwise find no open
    // request.
    grant = std::move(reward);
    ++requestId;
    manager->SetRewardedAdPending(true);
    Object().SetAsLastSibling();
    SetShown(*overlay, true);
    LabelOf(*cancel).SetText("返回");

    if (!rewardReady)
        message->SetText(description);
    else if (Provider)
        PlayAd(placement);
    else
        message->SetText("广告暂未开放\n请稍后再试");
    // True means that the dialog opened, not that a reward will follow.
    return true;
}

void VelmoorSentrelRewardedAds::OnFrame()
{
    if (IsBusy() && BackKey::WasPressedFor(Object()))
        CancelRequest();
}

void VelmoorSentrelRewardedAds::BuildDialog(WidgetRect& root, const Asset<VelmoorSentrelUiTheme>& theme,
                                            const Asset<Font>& font)
{
    ImageWidget& dim = CreateSolidRect(root, "RewardedAdDialog", Color::Black().WithAlpha(0.45f), Stretched());
    dim.rayCastTarget = true;
    overlay = dim.GetRect();

    const Asset<Sprite>& parchment = VelmoorSentrelUiTheme::OrEmpty(theme).PanelShop;
    WidgetRect& panel =
        CreatePlate(*overlay, "Panel", parchment, Color::White(), Pinned(Anchor::Center, {}, {600, 280})).GetRect();
    message = RewardedAdUi::Text(panel, "Message", "", {36, 28, 528, 140}, font, 24);
    message->style.wordWrap = true;

    // No build may complete an ad without playing it, so this button is never shown and does nothing.
    SetShown(RewardedAdUi::Button(panel, "SimulateComplete", "模拟观看完成", {302, 188, 260, 60}, theme, font, false),
             false);
    cancel = RewardedAdUi::Button(panel, "Cancel", "取消", {38, 188, 230, 60}, theme, font, false);
    cancel->Clicked.Listen([this] { CancelRequest(); });
    SetShown(*overlay, false);
}

void VelmoorSentrelRewardedAds::PlayAd(std::string_view placement)
{
    message->SetText("正在打开广告…");
    const uint32_t id = requestId;
    try
    {
        // The handle lets a callback that arrives after the gate is gone find nothing to call.
        Provider->Show(placement, [gate = Handle(*this), id](bool watched) {
            if (gate && !gate->IsDestroyed())
                gate->Resolve(id, watched);
        });
    }
    catch (...)
    {
        // If the callback ran before the exception, the id is already stale and this does nothing.
        Resolve(id, false);
    }
}

void VelmoorSentrelRewardedAds::Resolve(uint32_t id, bool watched)
{
    if (!IsBusy() || id != requestId)
        return;

    // The grant is emptied and the id advanced before the reward runs, so a second callback is
    // refused: once request 1 resolves, the id is 2, and a late answer for 1 no longer matches.
    const Grant reward = std::exchange(grant, nullptr);
    ++requestId;
    SetShown(*overlay, false);
    if (!manager || manager->IsDestroyed())
        return;

    manager->SetRewardedAdPending(false);
    // The reward is called after the pending state is cleared, and not at all for an ad that was
    // not watched.
    if (watched && !reward())
        Log::Info("[RewardedAds] Reward not applied: its target or run is no longer eligible.");
}

} // namespace Keepstone
