// Confines what is below its object to its rectangle, for drawing and for the pointer alike. It breaks no batch.
#pragma once

#include "Engine/Resources/Fields.h"
#include "Engine/Widgets/WidgetRect.h"

namespace Keepstone
{

class ClipMask final : public Widget
{
public:
    bool showGraphic = true; ///< Whether the graphic on the mask's own object is drawn. It can be hit either way.

    void Describe(Fields& fields) override { fields("showGraphic", showGraphic); }
};

} // namespace Keepstone
