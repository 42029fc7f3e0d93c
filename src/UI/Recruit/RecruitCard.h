// One candidate's card in one mode. A card never changes its mode: the page builds a new one and morphs into it.
#pragma once

#include "UI/Recruit/RecruitActionRow.h"
#include "UI/Recruit/RecruitF1Visuals.h"

namespace Keepstone
{

class RecruitKit;
class WidgetGroup;

/// Where the page puts a card.
struct RecruitCardSlot
{
    RecruitCardMode mode = RecruitCardMode::Overview;
    Vec2 bodyPosition{}; ///< The top left corner of the card's body, in page units, y down.
    float scale = 1.0f;
};

/// How a card appears at one moment.
struct RecruitCardPose
{
    Vec2 position{}; ///< Anchored, so y points up.
    Vec2 size{};     ///< The card is scaled to it.
    float alpha = 1.0f;
};

class RecruitCard final : public Widget, public HoverListener
{
public:
    struct Actions
    {
        ClickAction open;
        ClickAction recruit;
    };

    /// Throws ContentError when the art does not serve for this card.
    static RecruitCard& Create(RecruitKit& kit, WidgetRect& page, HeroType hero, const RecruitCardSlot& slot,
                               Actions actions);

    HeroType Type() const { return type; }

    /// None on a compact card.
    RecruitActionRow* ActionRow() const { return actionRow.Get(); }

    /// The pose in which the page has laid it out.
    const RecruitCardPose& RestingPose() const { return resting; }
    RecruitCardPose CurrentPose() const;
    void SetPose(const RecruitCardPose& pose);
    void SetInteractable(bool interactable);

private:
    void BuildArt(RecruitKit& kit, RecruitCardMode mode);
    void BuildContents(const RecruitKit& kit, RecruitCardMode mode, ClickAction recruit);

    void OnDisable() override { ShowHover(false); }
    void PointerEntered(const PointerEvent&) override { ShowHover(true); }
    void PointerLeft(const PointerEvent&) override { ShowHover(false); }
    void ShowHover(bool hovered);

    HeroType type{};
    RecruitCardPose resting;
    Handle<WidgetGroup> group;
    Handle<ImageWidget> hoverGlow; ///< Only overview cards answer the pointer.
    Handle<RecruitActionRow> actionRow;
};

} // namespace Keepstone
