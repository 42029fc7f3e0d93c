// Makes the widgets of the selected-hero panel. What they show and do is SelectedHeroPanel's business.
#pragma once

#include "Engine/Base/Math.h"

namespace Keepstone
{

class HudWidgetKit;
class SelectedHeroPanelView;
class WidgetRect;

/// From the top right corner of the safe area, where there is room.
inline constexpr Vec2 SelectedHeroPanelPosition{-24.0f, -178.0f};

/// From the template "UI/SelectedHeroPanel", or in code when that is missing or has no view on its root.
/// Throws ContentError for a view that lacks a reference.
SelectedHeroPanelView& BuildSelectedHeroPanel(const HudWidgetKit& kit, WidgetRect& parent);

/// Closes up the rows of either build, so that the panel ends above the minimap.
void ApplyRuntimeSelectedHeroLayout(const SelectedHeroPanelView& view);

} // namespace Keepstone
