/*
 * Ties a hero's drag in the run to a ghost on the screen. BeginDeploymentDrag asks the run for the
 * drag and dresses the ghost, position updates and the HUD's frame both go through
 * RefreshDragGhost, and CancelDeploymentDrag undoes it all. The run holds the truth about whether
 * a drag is on; the ghost only follows it. Whether there is a run shop decides both the ghost's
 * form and where its position comes from, so the shop must be in the context before this component
 * is created.
 */
#include "UI/Hud/DeploymentDrag.h"

#include "Art/ArtAssets.h"
#include "Core/Prototype/PrototypeDatabase.h"
#include "Engine/Input/Input.h"
#include "Engine/Widgets/ClipMask.h"
#include "Engine/Widgets/WidgetGroup.h"
#include "UI/Hud/GameHudHeroDragHandle.h"
#include "UI/Kit/DeploymentPortraitLayout.h"
#include "UI/Kit/GameHudHeroPortraitAlignment.h"
#include "UI/Kit/HudRoundedRectGraphic.h"

namespace Keepstone
{

void DeploymentDrag::OnCreate()
{
    if (IsPointerDriven())
        BuildCompactGhost();
    else
        BuildFramedGhost();

    // The ghost lies under the pointer, where it would otherwise hide the tower slot from the drop.
    auto& group = dragGhost->Object().Add<WidgetGroup>();
    group.interactable = false;
    group.blocksRays = false;
    SetShown(*dragGhost, false);
}

void DeploymentDrag::BuildCompactGhost()
{
    const HudWidgetKit& kit = context.kit;
    // The pivot at 0.17 of the width lies 44 from the left edge, near the middle of the 84 wide
    // portrait frame. The pointer therefore holds the portrait, with the text plate to its right.
    dragGhost = CreateEmptyRect(*context.safeArea, "DragGhost", {{}, {}, {0.17f, 0.5f}, {}, {260, 96}});

    ImageWidget& frame = CreateImage(*dragGhost, "PortraitFrame", kit.Sprites().SlotEquipment,
                                     Pinned(Anchor::TopLeft, {0, -6}, {84, 84}));
    WidgetRect& viewport = CreateEmptyRect(frame.GetRect(), "PortraitViewport", Pinned(Anchor::Center, {}, {72, 72}));
    viewport.Object().Add<ClipMask>();
    dragGhostImage = CreateImage(viewport, "Portrait", nullptr);

    WidgetRect& plate = CreateRoundedRect(*dragGhost, "DragHintPlate", HudPalette::InkGreen, 4.0f,
                                          Pinned(Anchor::TopLeft, {94, -12}, {166, 70}))
                            .GetRect();
    dragGhostText = kit.CreateText(plate, "Name", "英雄", {18, Color::White(), TextAlignment::MiddleLeft},
                                   Pinned(Anchor::TopLeft, {10, -6}, {146, 28}));
    kit.CreateText(plate, "Hint", "松手放置 · 无效返回", {13, Color::White(), TextAlignment::MiddleLeft},
                   Pinned(Anchor::TopLeft, {10, -38}, {146, 24}));
}

void DeploymentDrag::BuildFramedGhost()
{
    const HudWidgetKit& kit = context.kit;
    dragGhost = kit.CreateFramedPanel(*context.safeArea, "DragGhost", CenteredAt(Anchor::BottomLeft, {}, {108, 108}));
    dragGhostImage = CreateImage(*dragGhost, "Portrait", nullptr, Pinned(Anchor::Top, {0, -8}, {78, 70}));
    dragGhostText = kit.CreateText(*dragGhost, "Name", "英雄", {18, HudPalette::InkGreen},
                                   Spanning(Anchor::Bottom, {0, 8}, {-8, 28}));
}

bool DeploymentDrag::BeginDeploymentDrag(HeroType type)
{
    GameManager* run = Run();
    if (run == nullptr || run->IsDraggingHero())
        return false;
    // Whether the run accepted is read from its state afterwards, and the ghost is dressed only if
    // it did.
    run->BeginHeroDrag(type, IsPointerDriven());
    if (!run->IsDraggingHero())
        return false;

    if (IsPointerDriven())
        DeploymentPortraitLayout::Apply(*dragGhostImage, type);
    else
    {
        dragGhostImage->SetSprite(ArtAssets::GetHeroSprite(type));
        ApplyHeroPortraitScale(*dragGhostImage, type);
    }
    dragGhostText->SetText(PrototypeDatabase::GetHeroDisplayName(type));
    return true;
}

void DeploymentDrag::UpdateDeploymentDragPosition(Vec2 position)
{
    // Kept as well as drawn, because the refresh in each frame needs the last event's position
    // again.
    deploymentDragPosition = position;
    RefreshDragGhost();
}

void DeploymentDrag::CancelDeploymentDrag()
{
    // The handles let go before the run's drag is cancelled. Hidden ones are included, since the
    // tray can be hidden while a drag is on.
    Object().ForEachInChildren<GameHudHeroDragHandle>(Search::IncludeInactive,
                                                      std::mem_fn(&GameHudHeroDragHandle::Disown));
    if (GameManager* run = Run())
        run->CancelHeroDrag();
    // Done even when no run is bound, so that no ghost is left behind.
    SetShown(*dragGhost, false);
}

void DeploymentDrag::RefreshDragGhost()
{
    const GameManager* run = Run();
    const Input& input = Input::Get();
    // Pointer events need no button check. In the mouse form the ghost disappears as soon as the
    // left button is up, even if the run still counts as dragging.
    const bool shown = run != nullptr && run->IsDraggingHero() && !run->GameOver() &&
                       (IsPointerDriven() || input.IsHeld(MouseButton::Left));
    SetShown(*dragGhost, shown);
    if (!shown)
        return;
    // If the screen point cannot be converted, the ghost stays where it last was.
    if (const auto point =
            context.safeArea->ScreenToLocal(IsPointerDriven() ? deploymentDragPosition : input.MousePosition()))
        dragGhost->SetLocalPosition(*point);
}

} // namespace Keepstone
