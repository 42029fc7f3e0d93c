/// Where the immediate-mode fallback HUD lies, so that the map can tell its clicks from those on the battlefield.
/// GUI coordinates are screen pixels from the top left.
#pragma once

#include "Engine/Base/Platform.h"

namespace Keepstone::FallbackHudLayout
{

/// The status lines and their buttons.
inline constexpr Rect StatusRect{10.0f, 10.0f, 360.0f, 190.0f};

inline float ScreenHeight()
{
    return static_cast<float>(Platform::Get().ScreenSize().y);
}

inline Vec2 ScreenToGuiPoint(Vec2 screenPoint)
{
    return {screenPoint.x, ScreenHeight() - screenPoint.y};
}

inline Rect GetMinimapRect()
{
    return {10.0f, ScreenHeight() - 150.0f, 200.0f, 140.0f};
}

/// The part of the minimap that the map's bounds fill.
inline Rect GetMinimapContentRect()
{
    return GetMinimapRect().Expanded(-6.0f);
}

} // namespace Keepstone::FallbackHudLayout
