// The two animations of the recruit page. When it opens, the cards rise into place. When it changes, each new card
// grows out of the old card of the same hero, which fades where it stood. Moving cards take no clicks.
#pragma once

#include "UI/Recruit/RecruitCard.h"

namespace Keepstone
{

class RecruitCardMotion
{
public:
    using Cards = std::span<const Handle<RecruitCard>>;

    static constexpr float TransitionDuration = 0.22f;
    static constexpr float OpeningDuration = 0.24f;
    static constexpr float OpeningOffset = 24.0f; ///< In page units.

    bool IsRunning() const { return !transitions.empty(); }

    void BeginOpening(Cards cards);

    /// Takes over the old cards and destroys them in the end. Both sets show the same heroes. An animation that is
    /// under way is dropped, so the morph starts from what is on the screen.
    void BeginMorph(Cards cards, Cards oldCards);

    void Advance(float seconds);

    /// Puts every card at rest.
    void Complete();

private:
    struct CardTransition
    {
        Handle<RecruitCard> incoming;
        Handle<RecruitCard> outgoing; ///< None while the page opens.
        RecruitCardPose from;
    };

    void Reset();
    void Add(const CardTransition& transition);

    std::vector<CardTransition> transitions;
    float transitionElapsed = 0.0f;
    bool opening = false;
};

} // namespace Keepstone
