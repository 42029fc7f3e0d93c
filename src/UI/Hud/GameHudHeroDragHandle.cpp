/*
 * Turns widget pointer events into calls on the DeploymentDrag found among the parents. A press
 * begins the drag and stores the pointer, moves update the position, and both release and drag end
 * go through EndDrag, which cancels or hands the drop to the run.
 */
#include "UI/Hud/GameHudHeroDragHandle.h"

#include "Engine/Base/Platform.h"
#include "Engine/Input/Input.h"
#include "UI/Hud/DeploymentDrag.h"

namespace Keepstone
{
namespace
{

bool IsPlayerPresent()
{
    return Platform::Get().HasFocus() && !Platform::Get().IsPaused();
}

bool IsTouchCancelled(int pointerId)
{
    const Touch* touch = Input::Get().FindTouch(pointerId);
    return touch != nullptr && touch->phase == TouchPhase::Canceled;
}

} // namespace

void GameHudHeroDragHandle::OnCreate()
{
    drag = Object().GetInParents<DeploymentDrag>();
}

void GameHudHeroDragHandle::PointerPressed(const PointerEvent& event)
{
    if (!event.IsPrimary() || !IsPlayerPresent() || !drag->BeginDeploymentDrag(heroType))
        return;
    pointerId = event.pointerId;
    drag->UpdateDeploymentDragPosition(event.position);
}

void GameHudHeroDragHandle::DragMoved(const PointerEvent& event)
{
    if (Owns(event))
        drag->UpdateDeploymentDragPosition(event.position);
}

void GameHudHeroDragHandle::EndDrag(const PointerEvent& event)
{
    if (!Owns(event))
        return;
    if (!IsPlayerPresent() || IsTouchCancelled(event.pointerId))
    {
        CancelOwnedDrag();
        return;
    }
    // Ownership is given up before the run is told. Release and drag end both lead to EndDrag, so
    // whichever comes second fails Owns and cannot place the hero again.
    Disown();
    if (GameManager* run = drag->Run())
        run->CompleteHeroDrag(event.position, event.pointerId);
    drag->UpdateDeploymentDragPosition(event.position);
}

void GameHudHeroDragHandle::CancelOwnedDrag()
{
    if (pointerId && drag)
        drag->CancelDeploymentDrag();
}

} // namespace Keepstone
