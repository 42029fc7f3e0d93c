/// The player's gold. It never wraps, whatever a balance file pays.
#pragma once

#include "Engine/Base/Math.h"

#include <cstdint>

namespace Keepstone
{

class Treasury
{
public:
    int Gold() const { return gold; }
    void SetGold(int amount) { gold = amount; }

    bool CanAfford(int64_t price) const { return gold >= price; }
    void Earn(int amount) { gold = SaturatingAdd(gold, amount); }

    /// The price must be affordable and not negative.
    void Spend(int price) { gold -= price; }

private:
    int gold = 0;
};

} // namespace Keepstone
