/// Pointing at heroes and slots: dragging a waiting hero onto the map, and picking a deployed one.
/// The slots are shown exactly while a drag runs. Every refusal is silent.
#pragma once

#include "Core/Data/HeroTypes.h"
#include "Engine/Base/Math.h"

namespace Keepstone
{

class HeroCommands;
class RunWorld;
class TowerSlot;
struct InterfaceCover;

class HeroPointer
{
public:
    HeroPointer(RunWorld& runWorld, HeroCommands& heroCommands, const InterfaceCover& interfaceCover)
        : world(runWorld), commands(heroCommands), cover(interfaceCover)
    {
    }

    bool IsDragging() const { return draggingHero; }
    HeroType DraggedType() const { return dragHeroType; }

    /// A drag that uses pointer events is ended by the widget that began it, any other by HandleDragDrop.
    void BeginDrag(HeroType type, bool usesPointerEvents);
    void CancelDrag();

    /// Places the hero, unless it is let go over the interface or away from every free slot.
    void CompleteDrag(Vec2 screenPosition);
    void HandleDragDrop();

    /// The free slot under the point, or else one close by.
    TowerSlot* FindDropSlot(Vec2 screenPosition) const;

    /// Selects the hero under the point, or nobody.
    void Click(Vec2 screenPosition);

private:
    RunWorld& world;
    HeroCommands& commands;
    const InterfaceCover& cover;

    bool draggingHero = false;
    bool heroDragUsesPointerEvents = false;
    HeroType dragHeroType{};
};

} // namespace Keepstone
