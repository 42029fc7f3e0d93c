/*
 * Describes the ordering and material fields, which derived renderers list before their own.
 */
#include "Engine/Render/Renderer.h"

namespace Keepstone
{

void Renderer::Describe(Fields& fields)
{
    fields("sortingLayer", sortingLayer);
    fields("sortingOrder", sortingOrder);
    fields("material", material);
}

} // namespace Keepstone
