// The enemies that one attack bounces through, chosen when the attack begins.
#pragma once

#include "Engine/Base/Handle.h"
#include "Engine/Base/Math.h"

#include <memory>
#include <vector>

namespace Keepstone
{

class EnemyUnit;

struct ChainLink
{
    Handle<EnemyUnit> enemy;
    /// Where it stood when the chain was built: a bounce goes there when the enemy is gone.
    Vec3 position;
};

/// Never empty.
using Chain = std::vector<ChainLink>;
using ChainPtr = std::shared_ptr<const Chain>;

} // namespace Keepstone
