// The drag of a pending hero as the HUD sees it: it starts and cancels the run's drag, and keeps a ghost of the hero
// under the pointer. It lives on the safe area, where the tray's drag handles find it among their parents.
#pragma once

#include "UI/Kit/HudContext.h"

namespace Keepstone
{

class DeploymentDrag final : public Component
{
public:
    explicit DeploymentDrag(const HudContext& hud) : context(hud) {}

    /// None while the HUD is not bound.
    GameManager* Run() const { return context.run.Get(); }

    /// False when the run refuses, or is dragging already.
    bool BeginDeploymentDrag(HeroType type);

    /// In screen pixels.
    void UpdateDeploymentDragPosition(Vec2 position);

    /// Ends any drag, whichever handle began it. The hero stays pending.
    void CancelDeploymentDrag();

    void RefreshDragGhost();

private:
    void OnCreate() override;
    void BuildCompactGhost();
    void BuildFramedGhost();

    /// Beside the run shop, drags follow the pointer's events. Otherwise they follow the mouse while its button is
    /// held.
    bool IsPointerDriven() const { return static_cast<bool>(context.runtimeShop); }

    const HudContext& context;
    Handle<WidgetRect> dragGhost;
    Handle<ImageWidget> dragGhostImage;
    Handle<TextLabel> dragGhostText;
    Vec2 deploymentDragPosition{};
};

} // namespace Keepstone
