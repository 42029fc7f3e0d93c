// How the fallback interfaces name an item's category.
#pragma once

#include "Core/Data/EquipmentDefinition.h"

#include <string_view>

namespace Keepstone
{

constexpr std::string_view CategoryWord(EquipmentCategory category)
{
    if (category == EquipmentCategory::Core)
        return "核心";
    return category == EquipmentCategory::Synthesized ? "合成" : "基础";
}

} // namespace Keepstone
