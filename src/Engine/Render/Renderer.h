// The base of everything that a camera draws. All renderers share one queue, ordered by sorting layer, sorting order,
// z (smaller in front), the root's y (lower in front) and creation.
#pragma once

#include "Engine/Render/Material.h"
#include "Engine/Scene/RosterComponent.h"

namespace Keepstone
{

class DrawList;

class Renderer : public RosterComponent<Renderer>
{
public:
    int sortingLayer = 0;
    int sortingOrder = 0;

    /// Hides the renderer without disabling it.
    bool forcedOff = false;

    /// None draws plain sprites.
    Asset<Material> material;
    PropertyBlock properties;

    /// False only when nothing of it can show in that part of the world.
    virtual bool IsVisibleIn(const Rect& view) const = 0;
    virtual void Draw(DrawList& list) const = 0;

    void Describe(Fields& fields) override;
};

} // namespace Keepstone
