// The nine colours of the battle interface.
#pragma once

#include "Engine/Base/Color.h"

namespace Keepstone::HudPalette
{

// Gives the HUD one shared set of colours, written as 0xRRGGBB; code that needs a see-through
// variant derives it with WithAlpha, as the tint of a disabled button does.
inline constexpr Color Paper = Color::FromHex(0xF5E8C5);
inline constexpr Color Sand = Color::FromHex(0xDDB86A);
inline constexpr Color InkGreen = Color::FromHex(0x294A2A);
inline constexpr Color Outline = Color::FromHex(0x28251F);
inline constexpr Color EnamelBlue = Color::FromHex(0x245F8F);
inline constexpr Color LeafGreen = Color::FromHex(0x4F963C);
inline constexpr Color CoinGold = Color::FromHex(0xDFA52A);
inline constexpr Color DangerRed = Color::FromHex(0xC94A35);
inline constexpr Color Disabled = Color::FromHex(0x7C7E73);

} // namespace Keepstone::HudPalette
