// In the mobile presentation, keeps the HUD and the battle camera clear of notches, and covers what is left in black.
#pragma once

#include "UI/Kit/HudContext.h"

namespace Keepstone
{

class SafeAreaFrame
{
public:
    explicit SafeAreaFrame(const HudContext& hud);

    void Refresh();

private:
    void PlaceWidgets(const Rect& safe);

    const HudContext& context;
    std::array<Handle<WidgetRect>, 4> unsafeAreaBorders; ///< Left, right, bottom, top.
    std::optional<Rect> lastSafeArea;                    ///< In fractions of the screen.
};

} // namespace Keepstone
