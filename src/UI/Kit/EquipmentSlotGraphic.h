// The slot behind an equipment icon: a dark octagon in a thin bright border, lit from above. It needs no texture, and
// its hairlines stay about one screen pixel wide at any canvas scale.
#pragma once

#include "Engine/Widgets/WidgetGraphic.h"

namespace Keepstone
{

class EquipmentSlotGraphic final : public WidgetGraphic
{
public:
    static constexpr Color BorderTint = Color::FromBytes(216, 221, 226);
    static constexpr Color SurfaceTint = Color::FromBytes(48, 41, 37);

private:
    void FillMesh(WidgetMesh& mesh) override;
};

} // namespace Keepstone
