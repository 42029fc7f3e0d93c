// The whole in-battle interface, built in code on one object. It keeps no state of the run: it polls the run every
// frame and calls its commands. It is the front for its regions, and decides only what concerns several of them:
// the order of building and drawing, the back key's chain, and how they share a small screen.
#pragma once

#include "Engine/Scene/Component.h"
#include "UI/Kit/BackKey.h"

namespace Keepstone
{

class GameManager;
class WidgetCanvas;
struct HudContext;
struct HudRegions;

class GameHudController final : public Component, public BackKeyOwner
{
public:
    /// Binds the scene's HUD, or a new one. None when a new one cannot be built: the run's fallback HUD then stays on.
    static GameHudController* EnsureCreated(GameManager* run);

    GameHudController();
    ~GameHudController() override;

    /// Whether the build finished. A HUD whose build failed does nothing at all.
    bool IsInitialized() const { return initialized; }

    void Bind(GameManager* run);

    /// Closes the topmost thing that is open. With nothing open, asks whether to return to the main menu.
    void HandleBackPressed() override;

    /// The mobile presentation has larger widgets and keeps everything inside the screen's safe area.
    void ConfigureMobilePresentation(bool mobile);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    void Build();
    void BuildCanvas();
    GameManager* BoundRun() const;
    void RefreshMobileLayout();

    Handle<WidgetCanvas> canvas;
    std::unique_ptr<HudContext> context;
    std::unique_ptr<HudRegions> regions;
    bool initialized = false;
};

} // namespace Keepstone
