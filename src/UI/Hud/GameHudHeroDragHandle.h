// Makes a tag or card of the deployment tray draggable. The pointer that began a drag owns it: its release places the
// hero, and a cancelled touch, lost focus, a pause or the handle's own disappearance cancels it.
#pragma once

#include "Core/Data/HeroTypes.h"
#include "Engine/Scene/Component.h"
#include "Engine/Widgets/PointerListeners.h"

#include <optional>

namespace Keepstone
{

class DeploymentDrag;

class GameHudHeroDragHandle final : public Component, public PressListener, public DragListener
{
public:
    explicit GameHudHeroDragHandle(HeroType type) : heroType(type) {}

    /// Forgets its pointer, whose later events then mean nothing.
    void Disown() { pointerId.reset(); }

private:
    void OnCreate() override;
    void OnDisable() override { CancelOwnedDrag(); }
    void OnInterrupted() override { CancelOwnedDrag(); }

    void PointerPressed(const PointerEvent& event) override;
    void PointerReleased(const PointerEvent& event) override { EndDrag(event); }
    void DragMoved(const PointerEvent& event) override;
    void DragEnded(const PointerEvent& event) override { EndDrag(event); }
    bool WaitsForDragThreshold() const override { return false; }

    bool Owns(const PointerEvent& event) const { return event.IsPrimary() && pointerId == event.pointerId; }
    void EndDrag(const PointerEvent& event);
    void CancelOwnedDrag();

    HeroType heroType;
    Handle<DeploymentDrag> drag;
    std::optional<int> pointerId; ///< Set while this handle owns the running drag.
};

} // namespace Keepstone
