/*
 * Shoots the recruit view: an offer of three with a hovered and an opening card, an offer of four
 * with little gold, and the heroes one by one. The scenarios open the battle scene first and then
 * go through OpenOffer, whose fixed candidates keep the pictures from depending on chance.
 */
#include "Engine/Widgets/ScrollView.h"
#include "Game/Run/GameManager.h"
#include "UI/Recruit/RecruitF1Visuals.h"
#include "UI/Recruit/VelmoorSentrelRecruitView.h"
#include "driver/OnScreen.h"
#include "driver/Staging.h"
#include "shots/Studio.h"

#include <fmt/core.h>

namespace Keepstone
{
namespace
{

using enum HeroType;

constexpr float SettleSeconds = 0.3f;

/// The offer is replaced, as the shop's own is drawn by chance.
VelmoorSentrelRecruitView& OpenOffer(Studio& studio, const std::vector<HeroType>& offer)
{
    studio.Click(OnScreen::PointOf("OpenRecruit"));
    auto& view = *World::Get().FindFirst<VelmoorSentrelRecruitView>();
    view.SetCandidates(offer);
    studio.StepSeconds(SettleSeconds);
    return view;
}

void ClickCard(Studio& studio, RecruitCardMode mode, HeroType hero)
{
    studio.Click(OnScreen::PointOf(RecruitCardKey(mode, hero)));
}

const Scenario FirstOffer("recruit-first", [](Studio& studio) {
    studio.Open(BattleScene);
    OpenOffer(studio, {FireMage, Earthshaker, RicochetArcher});
    studio.Shoot("recruit-overview");
    studio.MoveMouse(OnScreen::PointOf(RecruitCardKey(RecruitCardMode::Overview, FireMage)));
    studio.Shoot("recruit-hover");

    ClickCard(studio, RecruitCardMode::Overview, FireMage);
    // Three steps and the frame that Shoot draws catch the card on its way; the longer wait below
    // lets it finish.
    studio.Step(3);
    studio.Shoot("recruit-morph");
    studio.StepSeconds(SettleSeconds);
    studio.Shoot("recruit-expanded");
});

const Scenario ExtraChoice("recruit-extra-choice", [](Studio& studio) {
    studio.Open(BattleScene);
    GameManager::Instance()->BuyHero(SwordSaint);
    // Set after the purchase, so that the hero's price does not change the gold in the pictures.
    Staging::SetGold(20);
    OpenOffer(studio, {IceMage, Vera, SwordSoul, Earthshaker});
    studio.Shoot("recruit-four");

    ClickCard(studio, RecruitCardMode::Overview, Earthshaker);
    studio.StepSeconds(SettleSeconds);
    studio.Shoot("recruit-four-unaffordable");
    auto& details = *OnScreen::Get("DetailsScroll").Object().Get<ScrollView>();
    details.SetOffset(details.Range());
    studio.Shoot("recruit-four-scrolled");
});

const Scenario Heroes("recruit-heroes", [](Studio& studio) {
    studio.Open(BattleScene);
    VelmoorSentrelRecruitView& view = OpenOffer(studio, {PhantomArcher, RicochetArcher, Vera});
    for (size_t index = 0; index < AllHeroTypes.size(); ++index)
    {
        // Offers heroes in groups of three: index 4 gives 4 - 1 = 3, so heroes 3 to 5 are the
        // candidates and hero 4 is among them. The number of heroes must be a multiple of three,
        // or the last group would reach past the array.
        view.SetCandidates(std::span(AllHeroTypes).subspan(index - index % 3, 3));
        view.ShowHero(AllHeroTypes[index]);
        studio.StepSeconds(SettleSeconds);
        studio.Shoot(fmt::format("recruit-hero-{}", ToString(AllHeroTypes[index])));
    }
});

} // namespace
} // namespace Keepstone
