/// Keeps the sprite on its object sorted by height on the map, so that what stands lower is drawn in front.
#pragma once

#include "Engine/Scene/Component.h"

namespace Keepstone
{

class SpriteRenderer;

class YSortRenderer final : public Component
{
public:
    int baseOrder = 1000;        ///< The sorting order at height 0.
    float ordersPerUnit = 10.0f; ///< At least 1.

    void Apply();

    void Describe(Fields& fields) override;
    void OnEnable() override { Apply(); }
    void OnLateFrame() override { Apply(); }

private:
    Handle<SpriteRenderer> cachedRenderer;
};

} // namespace Keepstone
