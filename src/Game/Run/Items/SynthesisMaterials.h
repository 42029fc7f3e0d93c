/// The two owned items that a synthesis would use up.
#pragma once

#include "Core/Data/EquippedItem.h"

namespace Keepstone
{

struct SynthesisMaterials
{
    EquippedItemPtr first;
    EquippedItemPtr second;
};

} // namespace Keepstone
