/*
 * Builds a new recruit page for each offer or selection and swaps it in once it is finished.
 * SlotOf chooses each card's mode, place and scale; BuildCards makes the cards from these, and the
 * page is then either morphed from the old one or shown at once. A new page is not given the price
 * or the state of the ad button, so ShowPrice and ShowExtraChoice have to follow ShowPage, and
 * again when a motion ends, because both look at whether one is running.
 */
#include "UI/Recruit/RecruitStage.h"

#include "Engine/Base/ScopeExit.h"
#include "UI/Kit/RewardedAdUi.h"

namespace Keepstone
{
namespace
{

constexpr std::string_view StageName = "RecruitReference1672x941";

/// The places of the cards for one size of offer, in page units.
struct CardLayout
{
    Vec2 firstInRow;
    // One place for each card that is not open, in the order of the candidates.
    std::array<Vec2, RecruitStage::MostCandidates - 1> aside;
    float asideScale;
};

// With three cards the first two places aside are enough; the last is left at its default.
constexpr CardLayout ThreeCards{{415, 240}, {{{282, 326}, {1195, 326}}}, 1.0f};
constexpr CardLayout FourCards{{271, 240}, {{{258, 338}, {1195, 250}, {1195, 500}}}, 0.72f};
constexpr float RowStep = 288.0f;
constexpr Vec2 ExpandedPosition{498, 242};

constexpr Rect ExtraChoiceBelowRow{616, 738, 440, 56};
constexpr Rect ExtraChoiceAboveCard{616, 174, 440, 56};
constexpr float StatusOutline = 0.3f; ///< On a phone the status lies over the top bar's parchment.

RecruitCardSlot SlotOf(std::span<const HeroType> candidates, size_t index, std::optional<HeroType> selected)
{
    const CardLayout& layout = candidates.size() == RecruitStage::MostCandidates ? FourCards : ThreeCards;
    // The third of three cards starts at x = 415 + 2 * 288 = 991.
    if (!selected)
        return {RecruitCardMode::Overview, layout.firstInRow + Vec2(RowStep * static_cast<float>(index), 0.0f)};
    if (candidates[index] == selected)
        return {RecruitCardMode::Expanded, ExpandedPosition};
    // The open card leaves no gap among the places aside: with the second of four open, candidates
    // 0, 2 and 3 take places 0, 1 and 2.
    const bool followsSelected = std::ranges::count(candidates.first(index), *selected) > 0;
    return {RecruitCardMode::Compact, layout.aside.at(followsSelected ? index - 1 : index), layout.asideScale};
}

} // namespace

RecruitStage::RecruitStage(WidgetRect& view, RecruitKit cardKit, Clicks handlers)
    : kit(std::move(cardKit)), clicks(std::move(handlers))
{
    if (SceneObject* placeholder = view.Object().FindChild(StageName))
        Discard(*placeholder);
    stage = CreateEmptyRect(view, std::string(StageName), Pinned(Anchor::Center, {}, kit.Visuals().ReferenceSize));
    Fit();
}

void RecruitStage::Fit()
{
    // The smaller ratio lets the whole stage fit: a view of 3344 x 941 has ratios 2 and 1, so the
    // scale is 1. A view with no size gives 0, and the last scale stays.
    const Vec2 room = stage->ParentRect()->Size() / stage->Size();
    if (const float scale = std::min(room.x, room.y); scale > 0.0f)
        stage->SetScale(scale);
}

void RecruitStage::ShowPage(std::span<const HeroType> candidates, std::optional<HeroType> selected, bool morph)
{
    // Holds the page that is not wanted in the end: the old one, or the new one if it cannot be finished.
    Page spare;
    const ScopeExit discardSpare([&spare] {
        if (spare.root)
            Discard(spare.root->Object());
    });
    spare.root = RecruitKit::MakeRect(*stage, "RecruitPageContent", Rect::FromMinMax({}, stage->Size()));
    BuildExtraChoice(spare, selected.has_value());
    BuildCards(spare, candidates, selected);

    // From here the guard discards the old page. Before this, an exception from BuildCards makes
    // it discard the unfinished new one and leaves `page` as it was.
    std::swap(page, spare);
    // Without a morph, the motion is completed before the old page is discarded.
    if (morph)
        MorphFrom(spare);
    else
        motion.Complete();
}

void RecruitStage::BuildCards(Page& target, std::span<const HeroType> candidates, std::optional<HeroType> selected)
{
    for (size_t index = 0; index < candidates.size(); ++index)
    {
        const HeroType hero = candidates[index];
        target.cards.emplace_back(
            RecruitCard::Create(kit, *target.root, hero, SlotOf(candidates, index, selected),
                                {[this, hero] { clicks.card(hero); }, [this, hero] { clicks.recruit(hero); }}));
    }
    // The open card goes last among its siblings so that it is drawn over the others.
    // `target.cards` keeps the order of the candidates.
    for (const Handle<RecruitCard>& card : target.cards)
    {
        if (card->Type() == selected)
            card->Object().SetAsLastSibling();
    }
    // The extra candidate is taken to be the last of four, and is marked in the overview alone.
    if (!selected && candidates.size() == MostCandidates)
        BuildExtraChoiceBadge(target.cards.back()->GetRect());
}

// The button and the status are made in the same area, and ShowExtraChoice shows at most one of
// them.
void RecruitStage::BuildExtraChoice(Page& target, bool cardExpanded) const
{
    const Rect& area = cardExpanded ? ExtraChoiceAboveCard : ExtraChoiceBelowRow;
    target.extraChoiceButton = RewardedAdUi::Button(*target.root, "RewardedExtraChoice", "看广告，多一个选择", area,
                                                    kit.Theme(), kit.GetFont(), true);
    target.extraChoiceButton->Clicked.Listen(clicks.extraChoice);
    target.extraChoiceStatus = OutlineText(
        kit.Text(*target.root, "ExtraChoiceStatus", "已增加一个选择", area, {24.0f, RecruitKit::Cream}), StatusOutline);
}

void RecruitStage::BuildExtraChoiceBadge(WidgetRect& card) const
{
    ImageWidget& badge = CreatePlate(card, "ExtraChoiceBadge", kit.Theme()->ButtonNormal, HudPalette::EnamelBlue,
                                     OnPage({62, -26, 182, 46}));
    kit.Text(badge.GetRect(), "Label", "额外选择", {12, 3, 158, 40}, {21.0f, RecruitKit::Cream});
}

/// The old cards move to the new page, beneath everything on it.
void RecruitStage::MorphFrom(const Page& old)
{
    // Counting up from 0 keeps the old cards in order among themselves. They have to leave the old
    // root here, since it is discarded when ShowPage ends.
    int depth = 0;
    for (const Handle<RecruitCard>& card : old.cards)
    {
        SceneObject& object = card->Object();
        object.SetName(fmt::format("TransitionFrom_{}", ToString(card->Type())));
        object.SetParent(&page.root->Object());
        object.SetSiblingIndex(depth++);
    }
    motion.BeginMorph(page.cards, old.cards);
}

void RecruitStage::ShowPrice(int price, bool affordable)
{
    for (const Handle<RecruitCard>& card : page.cards)
    {
        if (RecruitActionRow* row = card->ActionRow())
            row->Show(price, affordable, motion.IsRunning());
    }
}

void RecruitStage::ShowExtraChoice(bool offered, bool busy)
{
    if (!page.root)
        return;
    const bool added = page.cards.size() == MostCandidates;
    SetShown(*page.extraChoiceButton, offered && !added);
    SetShown(*page.extraChoiceStatus, offered && added);
    page.extraChoiceButton->interactable = !busy && !motion.IsRunning();
}

} // namespace Keepstone
