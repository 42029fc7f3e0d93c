/*
 * Builds clip paths by joining a root, a name and an optional suffix inside ClipPath's fixed
 * buffer.
 */
#include "VFX/Equipment/EquipmentVfxLibrary.h"

#include "Engine/Base/Math.h"

namespace Keepstone
{

ClipPath::ClipPath(std::initializer_list<std::string_view> pieces)
{
    // Each copy is limited to the room left, so the piece that overruns is cut and later ones add
    // nothing.
    for (const std::string_view piece : pieces)
        length += piece.copy(characters.data() + length, characters.size() - length);
}

namespace EquipmentVfxLibrary
{

ClipPath Item(std::string_view equipmentId)
{
    return {ResourceRoot, equipmentId};
}

ClipPath Equip(std::string_view equipmentId)
{
    return {ResourceRoot, equipmentId, "_Equip"};
}

ClipPath Recipe(std::string_view equipmentId, int stage)
{
    constexpr std::array<std::string_view, LastStage + 1> Suffixes{"_Stage0", "_Stage1", "_Stage2", "_Stage3"};
    // Stage 7 gives "_Stage3" and stage -1 gives "_Stage0".
    return {ResourceRoot, equipmentId, Suffixes[Clamp(stage, 0, LastStage)]};
}

ClipPath Part(std::string_view name)
{
    return {LibraryRoot, "Parts/", name};
}

} // namespace EquipmentVfxLibrary
} // namespace Keepstone
