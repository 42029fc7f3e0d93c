/*
 * Derives the sprite's sorting order from its object's height, again in each late frame so that it
 * follows movement.
 */
#include "Map/YSortRenderer.h"

#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"

namespace Keepstone
{

void YSortRenderer::Apply()
{
    if (!cachedRenderer)
        cachedRenderer = Object().Get<SpriteRenderer>();
    if (cachedRenderer)
    {
        // With the defaults, height 2.5 gives 975 and height -2.5 gives 1025, which is in front.
        const float height = Object().Position().y * std::max(ordersPerUnit, 1.0f);
        cachedRenderer->sortingOrder = SaturatingAdd(baseOrder, RoundToInt(-height));
    }
}

void YSortRenderer::Describe(Fields& fields)
{
    fields("baseOrder", baseOrder);
    fields("ordersPerUnit", ordersPerUnit);
}

} // namespace Keepstone
