/*
 * Shows the pending heroes as copies of an authored tag, one page at a time. The base class's
 * Refresh calls RefreshFrame every time, which settles the page, the counter and the page buttons,
 * and then BuildEntries when the list's signature has changed. The page is not part of that
 * signature, so a page button has to invalidate it to get new tags. In each tag only one clear
 * image, added last, takes the press that starts a drag.
 */
#include "UI/Hud/CompactDeploymentTray.h"

#include "Core/Prototype/PrototypeDatabase.h"
#include "Engine/Scene/Template.h"
#include "Engine/Widgets/ClipMask.h"
#include "UI/Kit/DeploymentPortraitLayout.h"
#include "UI/Kit/HudRoundedRectGraphic.h"
#include "UI/Kit/TemplateParts.h"

namespace Keepstone
{
namespace
{

constexpr int TagsPerPage = 3;
constexpr Vec2 TagSize{260.0f, 84.0f};
// The tag's width and a gap of 16. Three tags take 2 * 276 + 260 = 812 of the panel's 820.
constexpr float TagPitch = 276.0f;
constexpr float GapAboveDeck = 12.0f;
constexpr TextLook CounterLook{17, Color::White()};
constexpr float PageTextOutline = 0.45f; ///< It stands straight on the battlefield.

/// What the tray writes to in a tag.
struct TagParts
{
    /// Throws ContentError for a tag that lacks one of them.
    explicit TagParts(const SceneObject& tag)
        : namePlate(Require<WidgetRect>(tag, "Content/NamePlate")),
          heroName(Require<TextLabel>(tag, "Content/NamePlate/Skin/HeroName")),
          hint(Require<TextLabel>(tag, "Content/NamePlate/Skin/DeploymentHint")),
          portraitFrame(Require<WidgetRect>(tag, "Content/PortraitFrame")),
          portrait(Require<ImageWidget>(tag, "Content/PortraitFrame/Portrait_Empty_AssignSpriteAndEnable"))
    {
    }

    template <typename T>
    static T& Require(const SceneObject& tag, std::string_view path)
    {
        return RequirePart<T>(RequireChild(tag, path));
    }

    WidgetRect& namePlate;
    TextLabel& heroName;
    TextLabel& hint;
    WidgetRect& portraitFrame;
    ImageWidget& portrait;
};

void FillTag(const SceneObject& tag, HeroType type)
{
    // Looked up before anything is moved: the portrait gets a new parent below, and its authored
    // path no longer leads to it after that.
    const TagParts parts(tag);
    // Unlike the parts above, the button is optional. It is switched off because a tag is dragged,
    // not clicked.
    if (auto* button = parts.namePlate.Object().Get<ButtonWidget>())
        button->SetEnabled(false);
    parts.heroName.SetText(PrototypeDatabase::GetHeroDisplayName(type));
    parts.hint.SetText("按住拖到空位");

    // The portrait goes into a clipping window of 58 by 58, so whatever the hero's own layout
    // pushes beyond it is cut off.
    SceneObject& viewport =
        CreateEmptyRect(parts.portraitFrame, "PortraitViewport", Pinned(Anchor::Center, {}, {58, 58})).Object();
    viewport.Add<ClipMask>();
    parts.portrait.Object().SetParent(&viewport);
    DeploymentPortraitLayout::Apply(parts.portrait, type);
    // No graphic of the tag, hidden ones included, may catch the press. The grab area must be
    // added after this, or it would be switched off too.
    tag.ForEachInChildren<WidgetGraphic>(Search::IncludeInactive,
                                         [](WidgetGraphic& graphic) { graphic.rayCastTarget = false; });
}

} // namespace

// Needs a run shop, which DeploymentTray::Create checks before choosing this form. The panel stays
// hidden until a Refresh shows it.
CompactDeploymentTray::CompactDeploymentTray(const HudContext& hud)
    : DeploymentTray(hud), tagTemplate(hud.runtimeShop->DeploymentTag())
{
    if (!tagTemplate)
        throw ContentError("Missing shared DeploymentTag prefab reference.");

    // Found now, a faulty template leaves the player the fallback HUD rather than a tray without tags.
    [[maybe_unused]] const TagParts checked(tagTemplate->Root());

    panel = CreateEmptyRect(*hud.safeArea, "DeploymentTray", Pinned(Anchor::BottomLeft, {24, 210}, {820, 118}));
    cardsRoot = CreateEmptyRect(*panel, "Cards", Pinned(Anchor::BottomLeft, {}, {820, TagSize.y}));

    constexpr Placement CountPlate = Pinned(Anchor::TopLeft, {}, {140, 28});
    CreateRoundedRect(*panel, "PendingCountPlate", HudPalette::InkGreen, 10.0f, CountPlate);
    countText = hud.kit.CreateText(*panel, "PendingCount", "待部署 0", CounterLook, CountPlate);
    previous = CreatePageButton("DeploymentPrevious", "‹", 158, -1);
    next = CreatePageButton("DeploymentNext", "›", 250, 1);
    pageText =
        hud.kit.CreateText(*panel, "DeploymentPage", "1/1", CounterLook, Pinned(Anchor::TopLeft, {192, 0}, {56, 32}));
    OutlineText(*pageText, PageTextOutline);
    SetShown(*panel, false);
}

ButtonWidget& CompactDeploymentTray::CreatePageButton(std::string name, std::string_view label, float x, int direction)
{
    auto& plate = CreateRoundedRect(*panel, std::move(name), HudPalette::InkGreen, 6.0f,
                                    Pinned(Anchor::TopLeft, {x, 0}, {32, 32}));
    context.kit.CreateText(plate.GetRect(), "Label", label, {20, Color::White()}, Stretched());
    return MakeButton(plate, context.Command([this, direction](const GameManager& run) {
        // This may step past either end; the Refresh below clamps it before the page is used.
        page += direction;
        // Without this the unchanged hero list would keep the old page's tags in place.
        pendingSignature.Invalidate();
        Refresh(run);
    }));
}

void CompactDeploymentTray::RefreshFrame(HeroTypes pending)
{
    // Set ahead of the early return, so the tray follows the deck's top even while count and page
    // stay the same.
    panel->anchoredPosition.y = context.runtimeShop->EquipmentDeckTop() + GapAboveDeck;

    const int count = static_cast<int>(pending.size());
    // Rounds up: 7 heroes give (7 + 2) / 3 = 3 pages. No heroes still give 1, which keeps the
    // range of the clamp valid.
    const int pageCount = std::max((count + TagsPerPage - 1) / TagsPerPage, 1);
    // Pulls the page back when heroes leave: with 4 pending and the second page open, a drop to 3
    // turns page 1 into 0. BuildEntries relies on a page in range.
    page = Clamp(page, 0, pageCount - 1);
    if (!shownCountAndPage.Changed(count, page))
        return;

    countText->Print("待部署 {}", count);
    pageText->Print("{}/{}", page + 1, pageCount);
    SetShown(*pageText, pageCount > 1);
    SetShown(*previous, pageCount > 1);
    SetShown(*next, pageCount > 1);
    previous->interactable = page > 0;
    next->interactable = page + 1 < pageCount;
}

void CompactDeploymentTray::BuildEntries(HeroTypes pending)
{
    // With 5 heroes the second page covers indices 3 and 4. Their positions count from the start
    // of the page, so x is 0 and 276, while their names keep the index in the whole list.
    const size_t first = static_cast<size_t>(page) * TagsPerPage;
    for (size_t index = first; index < std::min(first + TagsPerPage, pending.size()); ++index)
    {
        SceneObject& tag = Instantiate(*tagTemplate, &cardsRoot->Object());
        tag.SetName(EntryName(pending[index], index));
        WidgetRect::Of(tag).Pin(Anchor::BottomLeft, {TagPitch * static_cast<float>(index - first), 0}, TagSize);
        FillTag(tag, pending[index]);

        auto& grabArea = tag.Add<ImageWidget>();
        grabArea.SetColor(Color::Clear());
        MakeDraggable(grabArea, pending[index]);
    }
}

} // namespace Keepstone
