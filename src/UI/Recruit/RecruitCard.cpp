/*
 * Assembles a card for a hero in a given mode and gives the page a pose to move it by. Create
 * sizes the root from the frame picture, records the resting pose, then adds the click area, the
 * art and the contents in that order. The mode decides which contents exist, so the action row and
 * the hover glow may be empty afterwards. Position, scale and alpha are all read and written
 * through RecruitCardPose, which lets an animation start from any state.
 */
#include "UI/Recruit/RecruitCard.h"

#include "Engine/Widgets/WidgetGroup.h"
#include "UI/Recruit/RecruitDetails.h"
#include "UI/Recruit/RecruitKit.h"

namespace Keepstone
{
namespace
{

constexpr ByCardMode<TextLook> NameLettering{
    .Overview = {30.0f, RecruitKit::Ink},
    .Compact = {26.0f, RecruitKit::Cream},
    .Expanded = {40.0f, RecruitKit::Ink, TextAlignment::MiddleLeft},
};
constexpr TextLook RoleLettering{21.0f, RecruitKit::Ink};

} // namespace

RecruitCard& RecruitCard::Create(RecruitKit& kit, WidgetRect& page, HeroType hero, const RecruitCardSlot& slot,
                                 Actions actions)
{
    const RecruitF1Visuals& visuals = kit.Visuals();
    const RecruitF1Visuals::StateVisual& state = visuals.States.For(slot.mode);
    const Rect body = visuals.Scaled(state.BodyViewport);
    // The slot places the body, but the root covers the whole frame picture, so the body's inset
    // is taken off. With a body that starts at (10, 20) and a slot at (100, 50), the root goes to
    // (90, 30).
    const Vec2 corner = slot.bodyPosition - body.Min();
    const Vec2 size = state.Frame->PixelSize() * visuals.TextureScale;

    WidgetRect& root =
        RecruitKit::MakeRect(page, RecruitCardKey(slot.mode, hero), {corner.x, corner.y, size.x, size.y});
    auto& card = root.Object().Add<RecruitCard>();
    card.type = hero;
    // Must be set before SetPose, which writes the group's alpha.
    card.group = root.Object().Add<WidgetGroup>();
    // The slot's scale goes into the pose's size, not into the rectangle, so the children are laid
    // out at full size and shrink with the card.
    card.resting = {root.anchoredPosition, size * slot.scale};
    card.SetPose(card.resting);

    ImageWidget& hitArea = RecruitKit::CatchPointer(RecruitKit::MakeRect(root, "BodyHitArea", body));
    RecruitKit::MakePlainButton(root, hitArea, std::move(actions.open));
    card.BuildArt(kit, slot.mode);
    card.BuildContents(kit, slot.mode, std::move(actions.recruit));
    return card;
}

void RecruitCard::BuildArt(RecruitKit& kit, RecruitCardMode mode)
{
    const RecruitF1Visuals::StateVisual& state = kit.Visuals().States.For(mode);
    WidgetRect& root = GetRect();
    const Rect whole = Rect::FromMinMax({}, root.Size());

    RecruitKit::Picture(root, "PortraitComposite", whole).material = kit.PortraitMaterial(mode, type);
    // The highlight is optional; StateVisual::IsComplete doesn't ask for it.
    if (state.Highlight)
    {
        const bool expanded = mode == RecruitCardMode::Expanded;
        auto& glow = RecruitKit::Picture(root, expanded ? "State_Selected" : "State_Hover", whole, state.Highlight);
        // An expanded card shows its highlight from the start. In the other modes it starts
        // hidden, and only an overview card keeps a handle to it, so on a compact card it stays
        // hidden.
        SetShown(glow, expanded);
        if (mode == RecruitCardMode::Overview)
            hoverGlow = glow;
    }
    RecruitKit::Picture(root, "Frame", whole, state.Frame);
}

void RecruitCard::BuildContents(const RecruitKit& kit, RecruitCardMode mode, ClickAction recruit)
{
    const RecruitF1Visuals& visuals = kit.Visuals();
    const RecruitF1Visuals::SafeAreas& safe = visuals.States.For(mode).Safe;
    const RecruitKit::Hero& hero = kit.HeroOf(type);
    WidgetRect& root = GetRect();

    kit.Text(root, "Name", hero.definition->heroName, visuals.Scaled(safe.Name), NameLettering.For(mode));
    // A compact card gets just its name. The recruit action is then dropped, and actionRow stays
    // empty.
    if (mode == RecruitCardMode::Overview)
    {
        KeepOnOneLine(kit.Text(root, "Role", hero.art->ShortRole, visuals.Scaled(safe.Role), RoleLettering));
        actionRow = RecruitActionRow::CreatePreview(kit, root, visuals.Scaled(safe.Action));
    }
    else if (mode == RecruitCardMode::Expanded)
    {
        BuildRecruitDetails(kit, root, type);
        actionRow = RecruitActionRow::CreateButton(kit, root, visuals.Scaled(safe.Action), std::move(recruit));
    }
}

RecruitCardPose RecruitCard::CurrentPose() const
{
    // The inverse of SetPose: the rectangle's fixed size times the current scale gives the size as
    // it appears now, even halfway through an animation.
    return {GetRect().anchoredPosition, GetRect().Size() * Vec2(Object().LocalScale()), group->alpha};
}

void RecruitCard::SetPose(const RecruitCardPose& pose)
{
    GetRect().anchoredPosition = pose.position;
    // The rectangle keeps its size and the scale does the work. A card 400 wide that is posed at
    // 200 gets a scale of 0.5, and its texts aren't laid out again.
    Object().SetLocalScale(Vec3(pose.size / GetRect().Size(), 1.0f));
    group->alpha = pose.alpha;
}

void RecruitCard::SetInteractable(bool interactable)
{
    group->interactable = interactable;
}

void RecruitCard::ShowHover(bool hovered)
{
    // OnDisable and the pointer events call this on cards of every mode, and those without a hover
    // glow ignore it.
    if (hoverGlow)
        SetShown(*hoverGlow, hovered);
}

} // namespace Keepstone
