/// Which points of the screen belong to the interface rather than to the map beneath it.
#pragma once

#include "Engine/Base/Math.h"

namespace Keepstone
{

struct InterfaceCover
{
    /// The immediate-mode fallback HUD is on, in place of the widgets.
    bool legacyGuiEnabled = true;

    /// A click or a touch here is not meant for the map.
    bool TakesPress(Vec2 screenPoint) const;

    bool IsOverWidget(Vec2 screenPoint) const;
    bool IsOverFallbackMinimap(Vec2 screenPoint) const;
};

} // namespace Keepstone
