/// A place beside the road on which one hero can stand. It is shown, and can be hit by rays, only during a drag.
#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Base/Math.h"
#include "Engine/Scene/Component.h"

namespace Keepstone
{

class HeroUnit;
class Renderer;

class TowerSlot final : public Component
{
public:
    bool occupied = false;
    Handle<HeroUnit> occupant;
    Handle<Renderer> meshRenderer;

    Color freeColor{0.3f, 0.8f, 0.9f, 0.8f};
    Color brokenColor{0.4f, 0.4f, 0.4f, 0.5f};
    Color occupiedColor{0.2f, 0.6f, 0.2f, 0.9f};

    Vec3 Position() const;

    void Occupy(Handle<HeroUnit> hero);
    void Vacate();

    /// Switches the renderer and the collider together.
    void SetVisible(bool visible);

    /// Tints the slot, on top of its sprite's own colour. Occupied wins over available.
    void SetVisual(bool isAvailable, bool isOccupied);

    void Describe(Fields& fields) override;
    void OnStart() override;
};

} // namespace Keepstone
