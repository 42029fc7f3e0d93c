// The battle's menu: the master volume, a hint on the controls, and the way back to the main menu, which takes a second
// press to confirm. The battle is paused exactly while it is open.
#pragma once

#include "UI/Kit/HudContext.h"

namespace Keepstone
{

class DeploymentDrag;
class SliderWidget;

class BattleSettings
{
public:
    BattleSettings(const HudContext& hud, DeploymentDrag& deploymentDrag);

    bool IsOpen() const { return IsShown(*overlay); }

    /// From the confirmed press until the scene changes. Nothing that would change the run is accepted meanwhile.
    bool IsLoadingMenu() const { return menuRequest.has_value(); }

    /// Both close whatever else is open, and are ignored while an ad request is pending.
    void Open();
    void OpenToConfirmReturn();

    /// Leaves the confirmation, or else closes.
    void StepBack();

    /// Every frame. Notices a main menu that was asked for and has not come.
    void Refresh();

    /// Shrinks the panel on a safe area that is too small for it.
    void FitInto(Vec2 room);
    void BringToFront() { overlay->Object().SetAsLastSibling(); }

private:
    struct MenuRequest
    {
        int64_t frame;
        float previousTimeScale;
    };

    void BuildVolumeRow();
    void Close();
    void SetConfirmingReturn(bool confirming);
    void RequestReturnToMenu();

    const HudContext& context;
    Handle<DeploymentDrag> drag;
    Handle<WidgetRect> overlay;
    Handle<WidgetRect> panel;
    Handle<TextLabel> title;
    Handle<TextLabel> hint;
    Handle<SliderWidget> volume;
    Handle<TextLabel> volumeValue;
    Handle<ButtonWidget> resumeButton;
    Handle<ButtonWidget> returnButton;
    bool confirmingReturn = false;
    std::optional<MenuRequest> menuRequest;
};

} // namespace Keepstone
