// A box that rays and overlaps can find. It moves, turns and scales with its object.
#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Scene/RosterComponent.h"

namespace Keepstone
{

class BoxCollider final : public RosterComponent<BoxCollider>
{
public:
    Vec3 center{};
    Vec3 size{1.0f};
    bool isTrigger = false; ///< The queries find triggers too.

    void Describe(Fields& fields) override;
};

} // namespace Keepstone
