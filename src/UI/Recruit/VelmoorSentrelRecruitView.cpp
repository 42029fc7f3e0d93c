/*
 * Turns the owner's offer, price and callbacks into calls on the stage, and the stage's clicks
 * into a selection or a request. State is kept here even while there is no stage, and Initialize
 * shows whatever has been gathered by then. After a change of page or a step of a motion,
 * RefreshControls passes the price and the extra choice on again, since they belong to the widgets
 * of the current page and depend on whether the cards are moving.
 */
#include "UI/Recruit/VelmoorSentrelRecruitView.h"

#include "Engine/Base/Clock.h"
#include "UI/Kit/VelmoorUiFeedback.h"
#include "UI/Recruit/RecruitStage.h"

namespace Keepstone
{
namespace
{

void ValidateSnapshot(std::span<const HeroType> snapshot)
{
    if (snapshot.size() < RecruitStage::UsualCandidates || snapshot.size() > RecruitStage::MostCandidates)
        throw std::invalid_argument("Recruitment expects three or four externally selected candidates.");
    for (const HeroType hero : snapshot)
    {
        // An empty name marks a value outside the known heroes. The count includes the hero
        // itself, so 2 means a duplicate.
        if (ToString(hero).empty() || std::ranges::count(snapshot, hero) > 1)
            throw std::invalid_argument("Candidates must be distinct known heroes.");
    }
}

} // namespace

// Defined here because the header merely declares RecruitStage, and unique_ptr needs the complete
// type to destroy it.
VelmoorSentrelRecruitView::VelmoorSentrelRecruitView() = default;
VelmoorSentrelRecruitView::~VelmoorSentrelRecruitView() = default;

void VelmoorSentrelRecruitView::Initialize(const Asset<VelmoorSentrelUiTheme>& uiTheme, const Asset<Font>& uiFont,
                                           RecruitRequest recruitRequested)
{
    // Stored before the early return, so that a later call replaces the callback while the theme
    // and font of the existing stage stay.
    requestRecruit = std::move(recruitRequested);
    if (stage)
        return;
    if (!Visuals)
        Visuals = LoadAsset<RecruitF1Visuals>(RecruitF1Visuals::ResourceKey);

    RecruitStage::Clicks clicks{.card = [this](HeroType type) { CardClicked(type); },
                                .recruit = [this](HeroType type) { RecruitClicked(type); },
                                .extraChoice = [this] { ExtraChoiceClicked(); }};
    stage = std::make_unique<RecruitStage>(GetRect(), RecruitKit(Visuals, uiTheme, uiFont), std::move(clicks));
    // The offer may still be empty here; the page then has no cards.
    stage->ShowPage(candidates, selected, false);
    RefreshControls();
}

WidgetRect& VelmoorSentrelRecruitView::BuildPreview(const Asset<VelmoorSentrelUiTheme>& uiTheme,
                                                    const Asset<Font>& uiFont, std::span<const HeroType> heroes)
{
    Initialize(uiTheme, uiFont, nullptr);
    SetCandidates(heroes);
    Refresh(0, true);
    return stage->GetRect();
}

void VelmoorSentrelRecruitView::SetCandidates(std::span<const HeroType> snapshot)
{
    ValidateSnapshot(snapshot);
    // The stage goes first: if it throws, the offer and selection kept here still match the page
    // that stays.
    if (stage)
        stage->ShowPage(snapshot, std::nullopt, false);
    candidates = std::vector(snapshot.begin(), snapshot.end());
    selected.reset();
    RefreshControls();
}

void VelmoorSentrelRecruitView::ShowHero(HeroType type)
{
    if (std::ranges::find(candidates, type) == candidates.end())
        throw std::invalid_argument("Hero is outside the current recruitment snapshot.");
    Select(type);
}

void VelmoorSentrelRecruitView::Select(std::optional<HeroType> hero)
{
    if (hero == selected)
        return;
    // An inactive view gets no OnFrame to advance a morph, so it changes page at once. `selected`
    // is set afterwards, so that a throw leaves it matching the page.
    if (stage)
        stage->ShowPage(candidates, hero, IsActiveAndEnabled());
    selected = hero;
    RefreshControls();
}

bool VelmoorSentrelRecruitView::IsTransitioning() const
{
    return stage && stage->Motion().IsRunning();
}

void VelmoorSentrelRecruitView::Refresh(int recruitPrice, bool affordable)
{
    price = std::max(0, recruitPrice);
    canAfford = affordable;
    RefreshControls();
}

void VelmoorSentrelRecruitView::ConfigureRewardedChoice(ExtraChoiceRequest requested, bool busy)
{
    requestExtraChoice = std::move(requested);
    rewardBusy = busy;
    RefreshRewardedChoice();
}

void VelmoorSentrelRecruitView::RefreshRewardedChoice()
{
    if (stage)
        stage->ShowExtraChoice(requestExtraChoice != nullptr, rewardBusy);
}

void VelmoorSentrelRecruitView::RefreshControls()
{
    if (stage)
        stage->ShowPrice(price, canAfford);
    RefreshRewardedChoice();
}

void VelmoorSentrelRecruitView::CardClicked(HeroType type)
{
    if (!TakesClicks())
        return;
    VelmoorUiFeedback::Card();
    ShowHero(type);
}

// The two requests are called on a copy, since the owner may hand over a new callback from inside the old one.

void VelmoorSentrelRecruitView::RecruitClicked(HeroType type)
{
    // The click has to come from the open card, and the price is checked here whatever the button
    // shows.
    if (const RecruitRequest request = requestRecruit; request && TakesClicks() && canAfford && selected == type)
        request(type);
}

void VelmoorSentrelRecruitView::ExtraChoiceClicked()
{
    if (const ExtraChoiceRequest request = requestExtraChoice; request && !rewardBusy && !IsTransitioning())
        request();
}

void VelmoorSentrelRecruitView::OnEnable()
{
    if (!stage)
        return;
    // The controls are refreshed last, so that they take account of the opening motion.
    stage->Fit();
    stage->PlayOpening();
    RefreshControls();
}

void VelmoorSentrelRecruitView::OnFrame()
{
    if (!IsTransitioning())
        return;
    stage->Motion().Advance(Clock::Get().UnscaledDeltaTime());
    // This also runs on the frame that ends the motion, which lets the ad button be pressed again
    // unless a reward is busy.
    RefreshControls();
}

void VelmoorSentrelRecruitView::OnLateFrame()
{
    if (stage)
        stage->Fit();
}

void VelmoorSentrelRecruitView::OnDisable()
{
    // No frames come while the view is disabled, so a motion left running would keep the page
    // locked.
    if (!IsTransitioning())
        return;
    stage->Motion().Complete();
    RefreshControls();
}

void VelmoorSentrelRecruitView::Describe(Fields& fields)
{
    fields("Visuals", Visuals);
}

} // namespace Keepstone
