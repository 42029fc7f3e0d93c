// The recruit page as cards: it gives the view an offer, recruits the hero that the player confirms, and trades an ad
// for a fourth card. It has no backdrop, so the deck's button that closes it stays within reach.
#pragma once

#include "UI/Shop/RecruitOffer.h"
#include "UI/Shop/RecruitOfferView.h"
#include "UI/Shop/RecruitPage.h"

namespace Keepstone
{

class RecruitCardPage final : public RecruitPage
{
public:
    RecruitCardPage(VelmoorSentrelRuntimeShop& owner, const ShopWidgetKit& widgetKit, RecruitOfferView& cards,
                    RecruitOffer& heroes);

    void Bind() override;
    void PrepareToOpen(bool alreadyOpen) override;
    void Refresh() override;
    bool TryHandleBack() override;

private:
    bool CanChoose() const;
    void OfferExtraChoice(bool busy);
    void RecruitSelectedHero(HeroType type);
    void RequestRecruitExtraChoice();
    bool GrantExtraChoice(int generation);

    Handle<RecruitOfferView> view;
    RecruitOffer& offer;
    bool recruiting = false;
};

} // namespace Keepstone
