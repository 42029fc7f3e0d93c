#include "Game/Camera/InterfaceCover.h"

#include "Engine/Widgets/WidgetEventSystem.h"
#include "Game/Camera/FallbackHudLayout.h"

namespace Keepstone
{

using namespace FallbackHudLayout;

bool InterfaceCover::TakesPress(Vec2 screenPoint) const
{
    // A press on a fallback button must not also clear the selection that the button acts on.
    const bool overStatus = legacyGuiEnabled && StatusRect.Contains(ScreenToGuiPoint(screenPoint));
    return overStatus || IsOverFallbackMinimap(screenPoint) || IsOverWidget(screenPoint);
}

bool InterfaceCover::IsOverWidget(Vec2 screenPoint) const
{
    return !legacyGuiEnabled && WidgetEventSystem::IsOverWidget(screenPoint);
}

bool InterfaceCover::IsOverFallbackMinimap(Vec2 screenPoint) const
{
    return legacyGuiEnabled && GetMinimapRect().Contains(ScreenToGuiPoint(screenPoint));
}

} // namespace Keepstone
