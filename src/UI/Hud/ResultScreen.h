// Shown over everything once the run is over. After a defeat by pressure it also offers to continue for an ad, an offer
// that so far only explains itself and grants nothing.
#pragma once

#include "UI/Kit/HudContext.h"

namespace Keepstone
{

class ResultScreen
{
public:
    explicit ResultScreen(const HudContext& hud);

    void Refresh(const GameManager& run);

private:
    void RequestContinue(const GameManager& run) const;

    const HudContext& context;
    Handle<WidgetRect> overlay;
    Handle<WidgetRect> panel;
    Handle<TextLabel> title;
    Handle<TextLabel> text;
    Handle<ButtonWidget> retryButton;
    Handle<TextLabel> adHint;
    Handle<ButtonWidget> adButton;
};

} // namespace Keepstone
