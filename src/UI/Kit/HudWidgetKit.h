// Makes the widgets that give the HUD its look: texts in its font, enamel buttons and riveted parchment panels.
// Everything works without the theme, in plain palette colours.
#pragma once

#include "Art/VelmoorSentrelUiTheme.h"
#include "UI/Kit/HudWidgets.h"

namespace Keepstone
{

enum class PanelRivetCorners : uint8_t
{
    None = 0,
    TopLeft = 1,
    TopRight = 2,
    BottomLeft = 4,
    BottomRight = 8,
    Top = TopLeft | TopRight,
    Bottom = BottomLeft | BottomRight,
    All = Top | Bottom,
};

class HudWidgetKit
{
public:
    static constexpr float PanelRivetSize = 16.0f;
    static constexpr float PanelRivetInset = 14.0f;
    static constexpr float TopHudPanelRivetInset = 22.0f;

    /// The theme may be none.
    explicit HudWidgetKit(Asset<VelmoorSentrelUiTheme> theme);

    const Asset<VelmoorSentrelUiTheme>& Theme() const { return uiTheme; }

    /// The theme's slots, which are all empty without a theme.
    const VelmoorSentrelUiTheme& Sprites() const { return VelmoorSentrelUiTheme::OrEmpty(uiTheme); }

    /// None, and reported once, when it is missing.
    Asset<Sprite> CoreIcon(VelmoorSentrelCoreIcon icon) const;

    const Asset<Font>& HudFont() const { return hudFont; }
    const Asset<Sprite>& ButtonSprite() const { return buttonSprite; }

    /// Wraps its lines and cuts what does not fit.
    TextLabel& CreateText(WidgetRect& parent, std::string name, std::string_view text, const TextLook& look,
                          const Placement& placement = {}) const;

    /// Its text is the child "Label". The action may be empty.
    ButtonWidget& CreateButton(WidgetRect& parent, std::string name, std::string_view label, const Placement& placement,
                               ClickAction action) const;

    /// Blocks clicks on what lies below. The name chooses the sprite and the rivets.
    WidgetRect& CreateFramedPanel(WidgetRect& parent, const std::string& name, const Placement& placement) const;

    /// A small riveted panel, or without the theme a rectangle in the plain colour.
    ImageWidget& CreateCard(WidgetRect& parent, std::string name, const Color& plainColor,
                            const Placement& placement) const;

    /// The shield with a recruit's level on it, if the theme has one.
    void AddLevelBadge(WidgetRect& card, const Placement& badge, const Placement& number) const;

    /// Each puts the icon left of the first text, which makes room for it. Nothing happens without a sprite.
    static void AddPanelIcon(WidgetRect& panel, std::string name, const Asset<Sprite>& sprite);
    static void AddButtonIcon(ButtonWidget& button, const Asset<Sprite>& sprite);

    /// The rivets are the panel's first child, "Rivets". There is none without corners or without the rivet icon.
    void AddPanelRivets(WidgetRect& panel, PanelRivetCorners corners, float inset) const;

private:
    PanelRivetCorners ResolvePanelRivetCorners(const Asset<Sprite>& sprite) const;

    Asset<VelmoorSentrelUiTheme> uiTheme;
    Asset<Font> hudFont;
    Asset<Sprite> buttonSprite;
    Asset<Sprite> buttonHoverSprite;
};

} // namespace Keepstone
