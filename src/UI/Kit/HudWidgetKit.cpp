/*
 * Creates the HUD's texts, buttons, panels and cards with one look, using the theme's art where it
 * exists and other art or flat colours where it does not. The Create functions return the new
 * widget for the caller to fill. A framed panel's name also picks its entry in PanelStyles, which
 * sets the sprite, slicing and rivet inset. The Add functions decorate a widget that exists
 * already; the two for icons also move its label, so the label has to be there first.
 */
#include "UI/Kit/HudWidgetKit.h"

#include "Art/ArtAssets.h"
#include "Art/VelmoorSentrelIconResolver.h"
#include "Engine/Text/Font.h"

namespace Keepstone
{
namespace
{

using Theme = VelmoorSentrelUiTheme;

// The defaults serve panels whose name is not in the table and entries that leave a field out.
// Designated initialisers must keep this order of fields.
struct PanelStyle
{
    std::string_view name;
    Asset<Sprite> Theme::* sprite = &Theme::PanelTopStatus;
    float multiplier = SliceMultiplier;
    float rivetInset = HudWidgetKit::PanelRivetInset;
};

constexpr std::array PanelStyles{
    PanelStyle{.name = "SentrelRecord", .rivetInset = HudWidgetKit::TopHudPanelRivetInset},
    PanelStyle{.name = "MonsterPressure", .multiplier = 2.4f, .rivetInset = HudWidgetKit::TopHudPanelRivetInset},
    PanelStyle{.name = "Gold", .rivetInset = HudWidgetKit::TopHudPanelRivetInset},
    PanelStyle{.name = "BossState", .rivetInset = HudWidgetKit::TopHudPanelRivetInset},
    PanelStyle{.name = "SelectedHero", .sprite = &Theme::PanelHeroSidebar},
    PanelStyle{.name = "ShopPanel", .sprite = &Theme::PanelShop},
    PanelStyle{.name = "EquipmentPanel", .sprite = &Theme::PanelEquipment},
    PanelStyle{.name = "ResultPanel", .sprite = &Theme::PanelResult, .multiplier = 1.4f},
    PanelStyle{.name = "RouteCompass", .sprite = &Theme::MinimapFrame},
    PanelStyle{.name = "DragGhost", .sprite = &Theme::SlotEquipment},
};

struct RivetPlace
{
    PanelRivetCorners corner;
    const char* name;
    Vec2 anchor;
};

constexpr std::array RivetPlaces{
    RivetPlace{PanelRivetCorners::TopLeft, "RivetTopLeft", Anchor::TopLeft},
    RivetPlace{PanelRivetCorners::TopRight, "RivetTopRight", Anchor::TopRight},
    RivetPlace{PanelRivetCorners::BottomLeft, "RivetBottomLeft", Anchor::BottomLeft},
    RivetPlace{PanelRivetCorners::BottomRight, "RivetBottomRight", Anchor::BottomRight},
};

constexpr float PlainFrameWidth = 5.0f;
constexpr Vec2 IconSize{52.0f, 52.0f};

// The match is exact, so renaming a panel can silently give it the default style.
PanelStyle StyleOf(std::string_view panelName)
{
    const auto style = std::ranges::find(PanelStyles, panelName, &PanelStyle::name);
    return style != PanelStyles.end() ? *style : PanelStyle{};
}

} // namespace

// Each asset falls back on its own, so a theme may fill some of these and leave others empty.
HudWidgetKit::HudWidgetKit(Asset<VelmoorSentrelUiTheme> theme)
    : uiTheme(std::move(theme)),
      hudFont(Sprites().ChineseFont ? Sprites().ChineseFont : Font::Default()),
      buttonSprite(Sprites().ButtonNormal ? Sprites().ButtonNormal : ArtAssets::GetSprite("ui_button")),
      buttonHoverSprite(Sprites().ButtonHover ? Sprites().ButtonHover : ArtAssets::GetSprite("ui_button_hover"))
{
}

Asset<Sprite> HudWidgetKit::CoreIcon(VelmoorSentrelCoreIcon icon) const
{
    return VelmoorSentrelIconResolver::ResolveCoreIcon(uiTheme, icon);
}

TextLabel& HudWidgetKit::CreateText(WidgetRect& parent, std::string name, std::string_view text, const TextLook& look,
                                    const Placement& placement) const
{
    TextLabel& label = CreateLabel(parent, std::move(name), hudFont, text, look, placement);
    label.style.overflow = TextOverflow::Truncate;
    return label;
}

ButtonWidget& HudWidgetKit::CreateButton(WidgetRect& parent, std::string name, std::string_view label,
                                         const Placement& placement, ClickAction action) const
{
    ImageWidget& body = CreatePlate(parent, std::move(name), buttonSprite, HudPalette::EnamelBlue, placement);
    ButtonWidget& button = MakeButton(body, std::move(action));
    // Without a hover sprite the button keeps the transition it got from MakeButton. With one, it
    // also stands in for a missing pressed sprite.
    if (buttonHoverSprite)
    {
        button.transition = ControlTransition::SpriteSwap;
        button.sprites.highlighted = buttonHoverSprite;
        button.sprites.pressed = Sprites().ButtonPressed ? Sprites().ButtonPressed : buttonHoverSprite;
        button.sprites.selected = buttonHoverSprite;
        button.sprites.disabled = Sprites().ButtonDisabled;
    }
    // Disabled art is shown in its own colours; where there is none, a grey tint is set instead.
    button.tints.disabled = Sprites().ButtonDisabled ? Color::White() : HudPalette::Disabled.WithAlpha(0.8f);
    OutlineText(CreateText(body.GetRect(), "Label", label, {24, Color::White()}, Stretched(8, 8, 5, 5)),
                ButtonLabelOutline);
    return button;
}

WidgetRect& HudWidgetKit::CreateFramedPanel(WidgetRect& parent, const std::string& name,
                                            const Placement& placement) const
{
    const PanelStyle style = StyleOf(name);
    const Asset<Sprite>& sprite = Sprites().*style.sprite;
    ImageWidget& frame = CreatePlate(parent, name, sprite, HudPalette::InkGreen, placement);
    frame.rayCastTarget = true;

    WidgetRect& panel = frame.GetRect();
    // Without art, the paper rectangle is inset by 5 units and leaves the green plate showing as a
    // border.
    if (sprite)
    {
        frame.SetPixelsPerUnitMultiplier(style.multiplier);
        AddPanelRivets(panel, ResolvePanelRivetCorners(sprite), style.rivetInset);
    }
    else
        CreateSolidRect(panel, "Paper", HudPalette::Paper, Stretched(PlainFrameWidth));
    return panel;
}

// Unlike CreateFramedPanel, this does not look the name up: cards share one sprite and one rivet
// inset.
ImageWidget& HudWidgetKit::CreateCard(WidgetRect& parent, std::string name, const Color& plainColor,
                                      const Placement& placement) const
{
    ImageWidget& card = CreatePlate(parent, std::move(name), Sprites().PanelTopStatus, plainColor, placement);
    if (card.GetSprite())
        AddPanelRivets(card.GetRect(), PanelRivetCorners::All, PanelRivetInset);
    return card;
}

void HudWidgetKit::AddLevelBadge(WidgetRect& card, const Placement& badge, const Placement& number) const
{
    // Without badge art the card gets no level text either, so code that updates the text must
    // expect it to be missing.
    if (const Asset<Sprite>& shield = Sprites().BadgeLevel)
        CreateText(CreateImage(card, "LevelBadge", shield, badge).GetRect(), "Level", "1", {17, Color::White()},
                   number);
}

void HudWidgetKit::AddPanelIcon(WidgetRect& panel, std::string name, const Asset<Sprite>& sprite)
{
    constexpr float TextLeft = 80.0f;
    if (!sprite)
        return;
    CreateImage(panel, std::move(name), sprite, Pinned(Anchor::Left, {18, 0}, IconSize));
    // The icon covers 18 to 70 from the left edge, so the text starts at 80 and keeps its other
    // offsets. LabelOf needs the text to exist by now, which is why TopStatusBar::BuildGold
    // creates it before the icon.
    WidgetRect& text = LabelOf(panel).GetRect();
    text.SetOffsets({TextLeft, text.OffsetMin().y}, text.OffsetMax());
}

void HudWidgetKit::AddButtonIcon(ButtonWidget& button, const Asset<Sprite>& sprite)
{
    if (!sprite)
        return;
    CreateImage(button.GetRect(), "Icon", sprite, Pinned(Anchor::Center, {-58, 0}, IconSize));
    // The icon's centre is 58 left of the middle and its right edge 58 - 26 = 32 left of it, so
    // the label shifts right and gets narrower to stay clear.
    Covering(Anchor::Center, {28, 0}, {-92, -14}).ApplyTo(LabelOf(button).GetRect());
}

void HudWidgetKit::AddPanelRivets(WidgetRect& panel, PanelRivetCorners corners, float inset) const
{
    const Asset<Sprite> rivet = CoreIcon(VelmoorSentrelCoreIcon::RivetRound);
    if (corners == PanelRivetCorners::None || !rivet)
        return;

    WidgetRect& rivets = CreateEmptyRect(panel, "Rivets", Stretched());
    // Rivets go behind the panel's other children, so they cannot cover its content.
    rivets.Object().SetAsFirstSibling();
    for (const RivetPlace& place : RivetPlaces)
    {
        // Points from the corner into the panel: the top-left anchor (0, 1) gives (1, -1), which
        // is right and down.
        const Vec2 inwards = Vec2(1.0f) - place.anchor * 2.0f;
        if ((static_cast<int>(corners) & static_cast<int>(place.corner)) != 0)
            CreateImage(rivets, place.name, rivet, CenteredAt(place.anchor, inwards * inset, Vec2(PanelRivetSize)));
    }
}

PanelRivetCorners HudWidgetKit::ResolvePanelRivetCorners(const Asset<Sprite>& sprite) const
{
    const VelmoorSentrelUiTheme& theme = Sprites();
    // The sprite decides, not the panel's name. The sidebar is tested first, so a theme that uses
    // one sprite for both the sidebar and a parchment panel gets the bottom rivets alone.
    if (sprite == theme.PanelHeroSidebar)
        return PanelRivetCorners::Bottom;
    const bool isParchment = sprite == theme.PanelTopStatus || sprite == theme.PanelShop ||
                             sprite == theme.PanelEquipment || sprite == theme.PanelResult;
    return isParchment ? PanelRivetCorners::All : PanelRivetCorners::None;
}

} // namespace Keepstone
