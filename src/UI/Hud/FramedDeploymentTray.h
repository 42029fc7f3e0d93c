// The tray that goes with the built-in shop: a framed panel with one card for each pending hero, all in one row.
#pragma once

#include "UI/Hud/DeploymentTray.h"

namespace Keepstone
{

class FramedDeploymentTray final : public DeploymentTray
{
public:
    explicit FramedDeploymentTray(const HudContext& hud);

private:
    void BuildEntries(HeroTypes pending) override;
    void FillCard(WidgetRect& card, HeroType type, bool isAlone) const;
};

} // namespace Keepstone
