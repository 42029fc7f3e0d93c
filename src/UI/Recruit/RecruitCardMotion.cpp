/*
 * Moves cards by setting their poses from a list of transitions and one shared clock. BeginOpening
 * and BeginMorph fill the list and show the first step at once; Advance then has to be called with
 * the time passed until the list is empty. Reaching the end runs Complete, which puts the new
 * cards at rest, makes them clickable and discards the old ones through Reset.
 */
#include "UI/Recruit/RecruitCardMotion.h"

#include "Engine/Base/Easing.h"

namespace Keepstone
{
namespace
{

// In fractions of a morph. The old card is all but gone before the new one shows, so their texts never mingle.
constexpr float FadeOutLength = 0.25f;
constexpr float FadeInStart = 0.22f;
constexpr float FadeInLength = 0.23f;

} // namespace

void RecruitCardMotion::BeginOpening(Cards cards)
{
    Complete();
    opening = true;
    for (const Handle<RecruitCard>& card : cards)
    {
        RecruitCardPose lowered = card->RestingPose();
        // Anchored positions have y pointing up, so subtracting starts the card below its place.
        lowered.position.y -= OpeningOffset;
        Add({card, {}, lowered});
    }
    // Applies the starting pose right away; otherwise the cards could be drawn at rest before the
    // first real step.
    Advance(0.0f);
}

void RecruitCardMotion::BeginMorph(Cards cards, Cards oldCards)
{
    // Reset and not Complete: the cards keep the poses they have reached, and CurrentPose below
    // picks those up. Cards that were already fading out are discarded here.
    Reset();
    for (const Handle<RecruitCard>& card : cards)
    {
        const auto old = std::ranges::find(oldCards, card->Type(), [](const auto& other) { return other->Type(); });
        if (old != oldCards.end())
            Add({card, *old, (*old)->CurrentPose()});
    }
    Advance(0.0f);
}

void RecruitCardMotion::Add(const CardTransition& transition)
{
    transition.incoming->SetInteractable(false);
    if (transition.outgoing)
        transition.outgoing->SetInteractable(false);
    transitions.push_back(transition);
}

void RecruitCardMotion::Advance(float seconds)
{
    if (!IsRunning())
        return;
    // Negative time counts as none, so the animation can't run backwards.
    transitionElapsed += std::max(seconds, 0.0f);
    const float t = transitionElapsed / (opening ? OpeningDuration : TransitionDuration);
    if (t >= 1.0f)
    {
        Complete();
        return;
    }

    const float travelled = EaseOutCubic(t);
    // In a morph the fade runs from t = 0.22 to t = 0.45, while the old card is gone at 0.25. The
    // movement goes on until t = 1.
    const float fadeIn = SmoothStep(opening ? t : (t - FadeInStart) / FadeInLength);
    const float fadeOut = 1.0f - SmoothStep(t / FadeOutLength);
    for (const auto& [incoming, outgoing, from] : transitions)
    {
        const RecruitCardPose& to = incoming->RestingPose();
        incoming->SetPose({Lerp(from.position, to.position, travelled), Lerp(from.size, to.size, travelled), fadeIn});
        // Fading starts from the alpha the old card had. One caught at 0.5 goes down from there
        // and doesn't flash back to full.
        if (outgoing)
            outgoing->SetPose({from.position, from.size, from.alpha * fadeOut});
    }
}

void RecruitCardMotion::Complete()
{
    for (const CardTransition& transition : transitions)
    {
        transition.incoming->SetPose(transition.incoming->RestingPose());
        transition.incoming->SetInteractable(true);
    }
    Reset();
}

void RecruitCardMotion::Reset()
{
    for (const CardTransition& transition : transitions)
    {
        if (transition.outgoing)
            Discard(transition.outgoing->Object());
    }
    transitions.clear();
    transitionElapsed = 0.0f;
    opening = false;
}

} // namespace Keepstone
