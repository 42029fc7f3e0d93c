// The settings and back buttons, which stay within reach above every region.
#pragma once

#include "UI/Kit/HudContext.h"

namespace Keepstone
{

class BattleNavigation
{
public:
    BattleNavigation(const HudContext& context, ClickAction openSettings, ClickAction goBack);

    void Refresh(const GameManager& run, bool loadingMenu);
    void BringToFront() { root->Object().SetAsLastSibling(); }

private:
    Handle<WidgetRect> root;
    Handle<ButtonWidget> settingsButton;
    Handle<ButtonWidget> backButton;
};

} // namespace Keepstone
