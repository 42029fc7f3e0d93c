/*
 * Keeps a slot's occupancy and its tint in step, and switches what can be seen together with what
 * can be hit. Visibility is independent of occupancy: a hidden slot still takes or loses its hero
 * and shows the right tint later.
 */
#include "Map/TowerSlot.h"

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/SceneObject.h"

namespace Keepstone
{

namespace
{
constexpr PropertyId TintProperty = "_Color";
}

Vec3 TowerSlot::Position() const
{
    return Object().Position();
}

void TowerSlot::Occupy(Handle<HeroUnit> hero)
{
    occupied = true;
    occupant = hero;
    SetVisual(true, true);
}

void TowerSlot::Vacate()
{
    occupied = false;
    occupant = {};
    SetVisual(true, false);
}

void TowerSlot::SetVisible(bool visible)
{
    if (meshRenderer)
        meshRenderer->SetEnabled(visible);
    if (BoxCollider* collider = Object().Get<BoxCollider>())
        collider->SetEnabled(visible);
}

void TowerSlot::SetVisual(bool isAvailable, bool isOccupied)
{
    // Availability matters for an empty slot alone; (false, true) still gives the occupied colour.
    const Color& emptyColor = isAvailable ? freeColor : brokenColor;
    if (meshRenderer)
        meshRenderer->properties.SetColor(TintProperty, isOccupied ? occupiedColor : emptyColor);
}

void TowerSlot::Describe(Fields& fields)
{
    fields("occupied", occupied);
    fields("meshRenderer", meshRenderer);
    fields("freeColor", freeColor);
    fields("brokenColor", brokenColor);
    fields("occupiedColor", occupiedColor);
}

void TowerSlot::OnStart()
{
    // Before this runs, SetVisible may find no collider and then switches just the renderer.
    Object().GetOrAdd<BoxCollider>();
}

} // namespace Keepstone
