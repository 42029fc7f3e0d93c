/*
 * Builds the scrolling text column of an expanded card. BuildRecruitDetails checks the room, makes
 * the scroller and fills it from top to bottom. The filling helpers take a top edge and return the
 * bottom edge, so each block starts where the last one ended, whatever its text length. The final
 * edge sets the content's height and decides whether the scroll bar is shown, so the content has
 * to be filled before either is settled.
 */
#include "UI/Recruit/RecruitDetails.h"

#include "Engine/Base/Format.h"
#include "Engine/Widgets/ClipMask.h"
#include "Engine/Widgets/ScrollBarWidget.h"
#include "Engine/Widgets/ScrollView.h"
#include "UI/Recruit/RecruitKit.h"

namespace Keepstone
{
namespace
{

constexpr float BodySize = 18.0f;
constexpr float TitleSize = 22.0f;
// FlowText already leaves TextPadding below a text, so the empty space above the stats comes to 12
// + 4 = 16.
constexpr float GapAboveStats = 12.0f;
constexpr float GapAboveSkill = 14.0f;
constexpr float TextPadding = 4.0f; ///< Below every text, and below the last block.

Rect DetailsArea(const RecruitF1Visuals& visuals)
{
    constexpr float SmallestSide = 100.0f;
    constexpr float ClearanceAboveAction = 2.0f;
    const RecruitF1Visuals::SafeAreas& safe = visuals.States.Expanded.Safe;
    const Rect area = visuals.Scaled(safe.DetailsArea());
    // Both sides must exceed 100, and the area must end at least 2 units above the action. With
    // the action at 700, a bottom edge of 698 passes and 699 throws.
    if (area.width <= SmallestSide || area.height <= SmallestSide ||
        area.YMax() > visuals.Scaled(safe.Action).y - ClearanceAboveAction)
        throw ContentError("Recruit details must have sufficient room above its action area.");
    return area;
}

ScrollView& BuildScroller(WidgetRect& card, const Rect& area)
{
    constexpr float Gutter = 12.0f;
    constexpr float UnitsPerNotch = 22.0f;
    // The text window gives up 12 units on the right, where BuildScrollBar puts its track, so text
    // and bar don't overlap.
    const Rect window{0.0f, 0.0f, area.width - Gutter, area.height};

    WidgetRect& root = RecruitKit::MakeRect(card, "DetailsScroll", area);
    RecruitKit::CatchPointer(root);
    auto& scroll = root.Object().Add<ScrollView>();
    scroll.sensitivity = UnitsPerNotch;
    scroll.viewport = RecruitKit::MakeRect(root, "Viewport", window);
    scroll.viewport->Object().Add<ClipMask>();
    // Starts as high as the window. BuildRecruitDetails sets the real height once the texts have
    // been measured.
    scroll.content = RecruitKit::MakeRect(*scroll.viewport, "Content", window);
    return scroll;
}

ScrollBarWidget& BuildScrollBar(ScrollView& scroll)
{
    const Vec2 size = scroll.GetRect().Size();
    // The track covers the strip from 6 to 1 units before the right edge, inside the 12 unit
    // gutter, with 2 units free above and below.
    const Rect area{size.x - 6.0f, 2.0f, 5.0f, size.y - 4.0f};

    ImageWidget& track = RecruitKit::Picture(scroll.GetRect(), "ScrollTrack", area);
    track.SetColor(RecruitKit::Ink.WithAlpha(0.15f));
    track.rayCastTarget = true;
    WidgetRect& slidingArea = RecruitKit::MakeRect(track.GetRect(), "SlidingArea", Rect::FromMinMax({}, area.Size()));
    ImageWidget& handle = CreateSolidRect(slidingArea, "Handle", RecruitKit::Ink.WithAlpha(0.65f), Stretched());
    handle.rayCastTarget = true;

    auto& bar = track.Object().Add<ScrollBarWidget>();
    bar.view = scroll;
    bar.handle = handle.GetRect();
    bar.targetGraphic = handle;
    bar.navigation = false;
    return bar;
}

/// A text as wide as its parent and as high as it needs to be. Returns its bottom edge.
float FlowText(const RecruitKit& kit, WidgetRect& parent, std::string name, std::string_view text, float top,
               float size)
{
    const float width = parent.Width();
    TextLabel& label = kit.Text(parent, std::move(name), text, {0.0f, top, width, 1.0f},
                                {size, RecruitKit::Ink, TextAlignment::UpperLeft});
    // The label is created 1 unit high because its height depends on how the text wraps at this
    // width. A measured 43.2 rounds up to 44 and becomes 48 with the padding, so from a top of 12
    // the returned edge is 60.
    const float height = std::ceil(label.PreferredSize(width).y) + TextPadding;
    label.GetRect().SetLength(Vertical, height);
    return top + height;
}

std::string StatsText(const HeroStats& stats)
{
    constexpr float ShortestInterval = 0.01f;
    // Attack speed is the inverse of the interval: 0.5 seconds gives 2.0 per second. The lower
    // limit keeps an interval of 0 from dividing by zero and caps the figure at 100.
    return fmt::format("基础属性\n攻击 {}   攻速 {}/秒   射程 {}", Format::Trimmed(stats.damage, 1),
                       Format::Fixed(1.0f / std::max(stats.attackInterval, ShortestInterval), 1),
                       Format::Trimmed(stats.range, 1));
}

// What BuildSkill needs for one skill. The skill and the icon are references into the hero's data,
// so a block must not outlive that data; here it lasts for the loop in FillContent.
struct SkillBlock
{
    std::string key;
    std::string titlePrefix;
    const SkillDefinition& skill;
    const Asset<Sprite>& icon;
};

/// Returns the block's bottom edge.
float BuildSkill(const RecruitKit& kit, WidgetRect& content, const SkillBlock& block, float top)
{
    constexpr float IconShareOfWidth = 0.26f;
    constexpr float LargestIcon = 80.0f;
    constexpr float GapAfterIcon = 10.0f;
    constexpr float GapBelowTitle = 3.0f;
    // Narrow columns shrink the icon and wide ones stop at the limit: 200 wide gives 52, while 400
    // would give 104 and is held to 80.
    const float iconSize = std::min(content.Width() * IconShareOfWidth, LargestIcon);
    const float left = iconSize + GapAfterIcon;

    RecruitKit::Picture(content, block.key + "Icon", {0.0f, top, iconSize, iconSize}, block.icon)
        .SetPreserveAspect(true);
    // The texts get a parent of their own so that FlowText wraps them to the width beside the
    // icon. Their edges count from this parent's top, not from the content's.
    WidgetRect& texts = RecruitKit::MakeRect(content, block.key + "Text", {left, top, content.Width() - left, 1.0f});
    float height = FlowText(kit, texts, "SkillName", block.titlePrefix + block.skill.skillName, 0.0f, TitleSize);
    height = FlowText(kit, texts, "SkillDescription", block.skill.description, height + GapBelowTitle, BodySize);
    texts.SetLength(Vertical, height);
    // The taller side decides. An icon of 80 beside texts of 60 makes the block 80 high, so the
    // next one can't run into the icon.
    return top + std::max(iconSize, height);
}

/// Returns the height that the content needs.
float FillContent(const RecruitKit& kit, WidgetRect& content, const RecruitKit::Hero& hero)
{
    const HeroDefinition& definition = *hero.definition;
    float bottom = FlowText(kit, content, "Role_ProductionDescription", definition.description, 0.0f, BodySize);
    bottom = FlowText(kit, content, "Stats", StatsText(definition.baseStats), bottom + GapAboveStats, BodySize);
    // The list's order is the order on screen: the passive skill comes above the active one, each
    // measured from the bottom of the block before it.
    for (const SkillBlock& block : {SkillBlock{"Passive", "被动 · ", definition.passiveSkill, hero.passiveIcon},
                                    SkillBlock{"Active", "主动 · ", definition.activeSkill, hero.activeIcon}})
        bottom = BuildSkill(kit, content, block, bottom + GapAboveSkill);
    return bottom + TextPadding;
}

} // namespace

void BuildRecruitDetails(const RecruitKit& kit, WidgetRect& card, HeroType type)
{
    constexpr float OverflowTolerance = 0.5f;
    const Rect area = DetailsArea(kit.Visuals());
    ScrollView& scroll = BuildScroller(card, area);
    const float needed = FillContent(kit, *scroll.content, kit.HeroOf(type));
    // Never lower than the area, so a short text still fills the window.
    scroll.content->SetLength(Vertical, std::max(area.height, needed));
    // The bar is always built and then hidden if not needed. Half a unit of overflow is let pass:
    // in an area of 400, a need of 400.3 shows no bar and 401 does.
    SetShown(BuildScrollBar(scroll), area.height + OverflowTolerance < needed);
}

} // namespace Keepstone
