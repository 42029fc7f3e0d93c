// The cards of the built-in shop, made for a grid to place.
#pragma once

#include "Core/Data/EquipmentDefinition.h"
#include "UI/Kit/HudWidgetKit.h"

namespace Keepstone
{

/// Always clickable, since a click only previews the hero. A cost of 0 reads as free.
ButtonWidget& AddHeroCard(const HudWidgetKit& kit, WidgetRect& grid, HeroType type, int cost, ClickAction action);

/// Greyed and locked unless it is affordable.
ButtonWidget& AddItemCard(const HudWidgetKit& kit, WidgetRect& grid, const EquipmentDefinitionPtr& item,
                          bool affordable, ClickAction action);

} // namespace Keepstone
