// The plain pieces that the interface is built from in code: the ones that need no theme, and take a font if any.
// Nothing made here catches the pointer unless it says so, so that decoration never swallows a press.
#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Widgets/ButtonWidget.h"
#include "Engine/Widgets/ImageWidget.h"
#include "Engine/Widgets/TextLabel.h"
#include "UI/Kit/HudPalette.h"
#include "UI/Kit/Placement.h"

namespace Keepstone
{

class HudRoundedRectGraphic;
class LayoutHints;

/// The theme's nine-slice sprites are drawn for this pixels-per-unit multiplier.
inline constexpr float SliceMultiplier = 2.0f;

/// Of the ink line that lifts the label of a button off its enamel.
inline constexpr float ButtonLabelOutline = 0.26f;

using ClickAction = std::function<void()>;

struct TextLook
{
    float size = 0.0f;
    Color color;
    TextAlignment alignment = TextAlignment::MiddleCenter;
};

WidgetRect& CreateEmptyRect(WidgetRect& parent, std::string name, const Placement& placement = {});
ImageWidget& CreateSolidRect(WidgetRect& parent, std::string name, const Color& color, const Placement& placement = {});

/// Keeps the aspect of the sprite that it is made with; one made without a sprite fills its rect.
ImageWidget& CreateImage(WidgetRect& parent, std::string name, const Asset<Sprite>& sprite,
                         const Placement& placement = {});

/// The sprite sliced, or without one a rectangle in the plain colour.
ImageWidget& CreatePlate(WidgetRect& parent, std::string name, const Asset<Sprite>& sprite, const Color& plainColor,
                         const Placement& placement = {});

HudRoundedRectGraphic& CreateRoundedRect(WidgetRect& parent, std::string name, const Color& color, float radius,
                                         const Placement& placement = {});

/// The text in the font, with the style's defaults but for the look. No font means the default font.
TextLabel& CreateLabel(WidgetRect& parent, std::string name, const Asset<Font>& font, std::string_view text,
                       const TextLook& look, const Placement& placement = {});

/// Dims its whole parent and swallows clicks.
WidgetRect& CreateOverlay(WidgetRect& parent, std::string name);

/// A vertical scroll list in the panel. Returns the rect that takes the rows.
WidgetRect& CreateScrollContent(WidgetRect& panel, const std::string& name, const Placement& viewport);

/// Turns the graphic into a button with the click cue and no keyboard navigation. The action may be empty.
ButtonWidget& MakeButton(WidgetGraphic& graphic, ClickAction action);

/// Replaces everything that a click does by the click cue and the action.
void RebindButton(ButtonWidget& button, ClickAction action);

/// The first text on or below the widget. Throws ContentError when there is none.
TextLabel& LabelOf(const Component& widget);

/// Neither wraps nor cuts the text.
TextLabel& KeepOnOneLine(TextLabel& label);

/// An ink line around the glyphs, for light text on art.
TextLabel& OutlineText(TextLabel& label, float width = 0.05f);

/// A margin of paper around the glyphs, for dark text that runs over a frame, a map or enamel.
TextLabel& HaloText(TextLabel& label);

/// Lets the text shrink from its own size rather than be cut off.
TextLabel& ShrinkToFit(TextLabel& label, float minimumSize);

/// What the widget asks of its parent's layout.
LayoutHints& HintsOf(const Component& widget);

/// Hides the object at once; it is destroyed at the end of the frame.
void Discard(SceneObject& object);

/// Discards every child.
void ClearChildren(const WidgetRect& parent);

inline void SetShown(const Component& widget, bool shown)
{
    widget.Object().SetActive(shown);
}

inline bool IsShown(const Component& widget)
{
    return widget.Object().IsActiveSelf();
}

} // namespace Keepstone
