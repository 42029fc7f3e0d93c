/*
 * Ties the card view to the rolled offer and to the run. Opening the page rolls heroes when the
 * offer asks for it, Refresh passes the price and affordability on to the view, and the view's
 * callbacks return as a recruit or an ad request. Both callbacks check the current state again
 * before they act, and the ad's reward is checked once more when it arrives.
 */
#include "UI/Shop/RecruitCardPage.h"

#include "Game/Run/GameManager.h"
#include "UI/Kit/VelmoorSentrelRewardedAds.h"
#include "UI/Shop/VelmoorSentrelRuntimeShop.h"

namespace Keepstone
{
namespace
{

/// Holds a flag up until the scope ends, however that happens.
class RaisedFlag
{
public:
    explicit RaisedFlag(bool& target) : flag(target) { flag = true; }
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;
    ~RaisedFlag() { flag = false; }

private:
    bool& flag;
};

} // namespace

RecruitCardPage::RecruitCardPage(VelmoorSentrelRuntimeShop& owner, const ShopWidgetKit& widgetKit,
                                 RecruitOfferView& cards, RecruitOffer& heroes)
    : RecruitPage(owner, widgetKit, cards.GetRect()), view(cards), offer(heroes)
{
    Root().Stretch();
}

void RecruitCardPage::Bind()
{
    view->Initialize(kit.theme, kit.font, [this](HeroType type) { RecruitSelectedHero(type); });
    OfferExtraChoice(false);
}

void RecruitCardPage::PrepareToOpen(bool alreadyOpen)
{
    if (offer.NeedsRoll())
    {
        offer.Roll();
        view->SetCandidates(offer.RecruitCandidates());
    }
    // Asking for the page while it is already open keeps an expanded card as it is; a new opening
    // starts from the overview.
    if (!alreadyOpen)
        view->ResetOverview();
}

void RecruitCardPage::Refresh()
{
    const GameManager& run = shop.Run();
    const int cost = run.GetHeroRecruitCost();
    view->Refresh(cost, run.Gold() >= cost && !recruiting && !run.RewardedAdPending());
    OfferExtraChoice(run.RewardedAdPending());
}

bool RecruitCardPage::TryHandleBack()
{
    if (!view->IsExpanded())
        return false;
    view->BackToOverview();
    return true;
}

bool RecruitCardPage::CanChoose() const
{
    return shop.CanAct() && shop.IsOpenAt(ShopPage::Recruit) && !recruiting;
}

void RecruitCardPage::OfferExtraChoice(bool busy)
{
    view->ConfigureRewardedChoice([this] { RequestRecruitExtraChoice(); }, busy);
}

void RecruitCardPage::RecruitSelectedHero(HeroType type)
{
    // The view only reports a wish, so it is held against the present state: the card must still
    // be expanded, its hero still on offer and the price still covered.
    if (!CanChoose() || !view->IsActiveAndEnabled() || view->SelectedHero() != type || !offer.Contains(type) ||
        shop.Run().Gold() < shop.Run().GetHeroRecruitCost())
        return;

    const RaisedFlag inProgress(recruiting);
    Refresh();
    // The offer is used up only once the run has taken the hero. After a refused purchase the same
    // candidates stay on the cards.
    if (TryRecruit(type))
        offer.Consume();
    shop.RefreshNow();
}

void RecruitCardPage::RequestRecruitExtraChoice()
{
    if (!CanChoose() || !offer.CanExtend() || shop.RewardedAds().IsBusy())
        return;

    // The page lives exactly as long as the shop, which the ad may outlast.
    const auto grant = [this, owner = Handle(shop), generation = offer.RecruitCandidateGeneration()] {
        return owner && GrantExtraChoice(generation);
    };
    shop.RewardedAds().Request("recruit_extra_choice", "完成后，本次招募增加一个英雄选项。", grant, true);
    shop.RefreshNow();
}

bool RecruitCardPage::GrantExtraChoice(int generation)
{
    // The reward arrives later than the request. If the ad was requested at generation 3 and a new
    // roll has made it 4, the reward is refused; so is a second one for the same offer, which by
    // then holds four heroes instead of three.
    if (!shop.CanAct() || generation != offer.RecruitCandidateGeneration() || !offer.CanExtend())
        return false;
    offer.Extend();
    view->SetCandidates(offer.RecruitCandidates());
    shop.RefreshNow();
    return true;
}

} // namespace Keepstone
