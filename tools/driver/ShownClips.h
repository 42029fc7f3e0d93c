// What a player would see of the equipment effects right now.
#pragma once

#include "Engine/Scene/World.h"
#include "VFX/Equipment/EquipmentVfxInstance.h"

namespace Keepstone
{

/// Those whose template's name contains the text.
inline std::vector<EquipmentVfxInstance*> ShownClips(std::string_view fragment = {})
{
    auto clips = World::Get().FindAll<EquipmentVfxInstance>();
    std::erase_if(clips, [fragment](const EquipmentVfxInstance* clip) {
        return clip->Object().Name().find(fragment) == std::string::npos;
    });
    return clips;
}

inline std::vector<std::string> ShownClipNames()
{
    std::vector<std::string> names;
    for (const EquipmentVfxInstance* clip : ShownClips())
        names.push_back(clip->Object().Name());
    return names;
}

} // namespace Keepstone
