// Fades, locks or hides from the pointer everything on and below its object.
#pragma once

#include "Engine/Resources/Fields.h"
#include "Engine/Widgets/WidgetRect.h"

namespace Keepstone
{

class WidgetGroup final : public Widget
{
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRays = true;

    void Describe(Fields& fields) override
    {
        fields("alpha", alpha);
        fields("interactable", interactable);
        fields("blocksRays", blocksRays);
    }
};

} // namespace Keepstone
