// The widgets of the rewarded-ad dialog, and the buttons with which other screens offer an ad.
// An area's x runs right and its y down from the parent's top left corner. The theme and the font may be none.
#pragma once

#include "Art/VelmoorSentrelUiTheme.h"
#include "UI/Kit/HudWidgets.h"

namespace Keepstone
{

/// The video glyph: a play triangle on a screen with cut corners.
class RewardedAdPlayIcon final : public WidgetGraphic
{
private:
    void FillMesh(WidgetMesh& mesh) override;
};

namespace RewardedAdUi
{

/// Centred, on one line.
TextLabel& Text(WidgetRect& parent, std::string name, std::string_view value, const Rect& area, const Asset<Font>& font,
                float size);

/// With the click cue, and with `video` the glyph.
ButtonWidget& Button(WidgetRect& parent, std::string name, std::string_view value, const Rect& area,
                     const Asset<VelmoorSentrelUiTheme>& theme, const Asset<Font>& font, bool video);

/// Puts the video glyph in front of the button's label, and centres the two together.
void AddIcon(ButtonWidget& button);

} // namespace RewardedAdUi
} // namespace Keepstone
