// What the recruit view shows: a stage of a fixed size, scaled to fit the view, and on it the current page of cards.
// Every change of the offer or of the open card builds a new page.
#pragma once

#include "UI/Recruit/RecruitCardMotion.h"
#include "UI/Recruit/RecruitKit.h"

namespace Keepstone
{

class RecruitStage
{
public:
    static constexpr size_t UsualCandidates = 3;
    static constexpr size_t MostCandidates = 4; ///< With the extra choice.

    /// Called for the page's buttons, which die with the view.
    struct Clicks
    {
        std::function<void(HeroType)> card;
        std::function<void(HeroType)> recruit;
        ClickAction extraChoice;
    };

    /// Replaces the view's authored placeholder.
    RecruitStage(WidgetRect& view, RecruitKit cardKit, Clicks handlers);

    WidgetRect& GetRect() const { return *stage; }

    /// Scales the stage to the view as it is now.
    void Fit();

    /// `morph` is for a page of the same heroes as the last. Throws ContentError when the art does not serve for one
    /// of the cards, and the last page stays then.
    void ShowPage(std::span<const HeroType> candidates, std::optional<HeroType> selected, bool morph);

    void ShowPrice(int price, bool affordable);

    /// Where it is offered, the page shows the ad button, or with four cards that the choice has been added.
    void ShowExtraChoice(bool offered, bool busy);

    void PlayOpening() { motion.BeginOpening(page.cards); }
    RecruitCardMotion& Motion() { return motion; }

private:
    struct Page
    {
        Handle<WidgetRect> root;
        std::vector<Handle<RecruitCard>> cards; ///< In the order of the candidates.
        Handle<ButtonWidget> extraChoiceButton;
        Handle<TextLabel> extraChoiceStatus;
    };

    void BuildCards(Page& target, std::span<const HeroType> candidates, std::optional<HeroType> selected);
    void BuildExtraChoice(Page& target, bool cardExpanded) const;
    void BuildExtraChoiceBadge(WidgetRect& card) const;
    void MorphFrom(const Page& old);

    RecruitKit kit;
    Clicks clicks;
    Handle<WidgetRect> stage;
    Page page;
    RecruitCardMotion motion;
};

} // namespace Keepstone
