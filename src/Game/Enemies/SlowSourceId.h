// Names one slow on an enemy. A slow replaces the earlier one of the same name and runs beside all others.
#pragma once

#include "Core/Data/InstanceId.h"

#include <cstdint>

namespace Keepstone
{

struct SlowSourceId
{
    enum class Origin
    {
        /// Every such slow runs on its own; the enemy numbers them.
        Anonymous,
        HeroBasic,
        Earthquake,
        /// The slow of an item that has only one, such as the frost emblem.
        Item,
        /// The frost bow's slow on its main target.
        ItemMainTarget,
        /// The frost bow's lingering zone.
        ItemIceZone,
    };

    Origin origin = Origin::Anonymous;
    int heroId = 0;
    InstanceId item{};
    /// The cast or attack that applied the slow.
    std::int64_t serial = 0;

    static SlowSourceId OfBasicHit(int heroId) { return {Origin::HeroBasic, heroId, {}, 0}; }
    static SlowSourceId OfEarthquake(int heroId, std::int64_t cast) { return {Origin::Earthquake, heroId, {}, cast}; }
    static SlowSourceId OfItem(InstanceId item, std::int64_t serial, Origin origin = Origin::Item)
    {
        return {origin, 0, item, serial};
    }

    bool operator==(const SlowSourceId&) const = default;
};

} // namespace Keepstone
