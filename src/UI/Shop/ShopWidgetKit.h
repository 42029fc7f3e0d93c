// The widgets that the shop adds in code to its authored pages.
// An area's x runs right and its y down from the parent's top left corner.
#pragma once

#include "Core/Data/EquipmentDefinition.h"
#include "Engine/Widgets/ButtonWidget.h"
#include "Engine/Widgets/ImageWidget.h"
#include "Engine/Widgets/TextLabel.h"
#include "UI/Kit/HudPalette.h"
#include "UI/Kit/HudWidgets.h"
#include "UI/Kit/TemplateParts.h"

namespace Keepstone
{

class ScrollView;
struct VelmoorSentrelShopPageAssets;
struct VelmoorSentrelUiTheme;

namespace ShopPalette
{
inline constexpr Color Fine = HudPalette::InkGreen;
inline constexpr Color Warning = Color::FromBytes(156, 64, 45);
inline constexpr Color Caption = Color::FromBytes(110, 82, 42);
} // namespace ShopPalette

struct ShopWidgetKit
{
    static constexpr float ActionHeight = 44.0f;

    Asset<VelmoorSentrelShopPageAssets> assets;
    Asset<VelmoorSentrelUiTheme> theme; ///< May be none, as may the font.
    Asset<Font> font;

    /// On one line, however long.
    TextLabel& NewText(WidgetRect& parent, std::string name, const Rect& area, float size,
                       std::string_view text = {}) const;

    /// Shrinks a little to fit its area, and then ends in an ellipsis.
    TextLabel& QuickBuyText(WidgetRect& parent, std::string name, const Rect& area, float size,
                            std::string_view text = {}) const;

    ButtonWidget& SmallButton(WidgetRect& parent, std::string name, std::string_view text, const Rect& area) const;
    ButtonWidget& Action(WidgetRect& parent, std::string_view name, std::string_view text, Vec2 corner,
                         float width) const;

    /// A panel of the deck's paper, border and rivets that keeps presses from what lies behind it.
    WidgetRect& ParchmentPanel(WidgetRect& parent, std::string name, const Placement& placement) const;
};

/// A copy of a template's or a live object under a new name, as the parent's last child.
WidgetRect& Spawn(const SceneObject& original, WidgetRect& parent, std::string_view name);

/// Gives the rect a transparent image that catches the pointer.
ImageWidget& BlockPanel(WidgetRect& rect);

/// A masked area that scrolls up and down. Its content starts out as large as the area.
ScrollView& CreateScrollArea(WidgetRect& parent, std::string name, std::string contentName, const Rect& area,
                             float sensitivity);

/// Replaces everything that a click does by the card cue and the action.
void Wire(ButtonWidget& button, ClickAction action);

/// Shows the item in a slot: the authored frame if there is one, else a skin around the icon. No item empties it.
void ShowItemIcon(ImageWidget& icon, const EquipmentDefinitionPtr& definition, ImageWidget* authoredFrame = nullptr);

/// The same for a template's "SampleIcon_Replaceable", whose parent is its frame.
void ShowSampleIcon(const SceneObject& holder, const EquipmentDefinitionPtr& definition, float size);

ImageWidget& CreateItemIcon(WidgetRect& parent, std::string name, const EquipmentDefinitionPtr& definition, Vec2 corner,
                            float size);

} // namespace Keepstone
