// The tray that goes with the run shop: authored tags, three to a page, just above the equipment deck.
#pragma once

#include "UI/Hud/DeploymentTray.h"
#include "UI/Kit/Watched.h"

namespace Keepstone
{

class CompactDeploymentTray final : public DeploymentTray
{
public:
    explicit CompactDeploymentTray(const HudContext& hud);

private:
    void RefreshFrame(HeroTypes pending) override;
    void BuildEntries(HeroTypes pending) override;

    ButtonWidget& CreatePageButton(std::string name, std::string_view label, float x, int direction);

    Asset<Template> tagTemplate;
    Handle<TextLabel> countText;
    Handle<TextLabel> pageText;
    Handle<ButtonWidget> previous;
    Handle<ButtonWidget> next;
    int page = 0;
    Watched<int, int> shownCountAndPage;
};

} // namespace Keepstone
