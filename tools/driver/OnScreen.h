// Finds widgets the way a player does: only among those that are shown.
#pragma once

#include "Engine/Widgets/WidgetRect.h"

namespace Keepstone::OnScreen
{

/// By a path of names, such as "SelectedHero/SellButton"; each is the first shown object of that name below the last.
WidgetRect* Find(std::string_view path);

/// The first text that starts with these words, anywhere or below a path.
WidgetRect* FindText(std::string_view start, std::string_view below = {});

/// Like Find and FindText, but they throw when there is none.
WidgetRect& Get(std::string_view path);
WidgetRect& GetText(std::string_view start, std::string_view below = {});

/// The first text on or below the widget.
std::string TextOf(std::string_view path);

/// Where to press a widget. One in a scroll view is first scrolled to the view's middle.
Vec2 PointOf(const WidgetRect& widget);
inline Vec2 PointOf(std::string_view path)
{
    return PointOf(Get(path));
}

/// Every shown text that has been cut off.
std::vector<std::string> TruncatedTexts();

/// Every shown text with a character that its font lacks, which draws as a box.
std::vector<std::string> TextsWithMissingGlyphs();

} // namespace Keepstone::OnScreen
