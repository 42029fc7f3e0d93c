/*
 * Passes the box's centre, size and trigger flag to Fields by name.
 */
#include "Engine/Physics/BoxCollider.h"

#include "Engine/Resources/Fields.h"

namespace Keepstone
{

void BoxCollider::Describe(Fields& fields)
{
    fields("center", center);
    fields("size", size);
    fields("isTrigger", isTrigger);
}

} // namespace Keepstone
