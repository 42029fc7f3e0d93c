// The notice under the pressure panel: a gold stage's settlement, or the run's latest message. It never takes the
// pointer.
#pragma once

#include "UI/Kit/HudContext.h"

namespace Keepstone
{

class GoldStageFeedback
{
public:
    explicit GoldStageFeedback(const HudContext& hud);

    void Refresh(const GameManager& run);

private:
    const HudContext& context;
    Handle<WidgetRect> panel;
    Handle<TextLabel> text;
};

} // namespace Keepstone
