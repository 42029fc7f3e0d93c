// Where the clips of items and artifacts are found.
#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

namespace Keepstone
{

/// A resource path that is held in place, since one is put together for every hit. An overlong one is cut short.
class ClipPath
{
public:
    ClipPath(std::initializer_list<std::string_view> pieces);

    operator std::string_view() const { return {characters.data(), length}; }

private:
    std::array<char, 112> characters;
    size_t length = 0;
};

namespace EquipmentVfxLibrary
{

inline constexpr std::string_view LibraryRoot = "VFX/EquipmentSkills/Library/";
inline constexpr std::string_view ResourceRoot = "VFX/EquipmentSkills/Library/VFX_EQ_";
inline constexpr int LastStage = 3;

/// What an item shows in combat.
ClipPath Item(std::string_view equipmentId);

/// What a regular item shows when it is equipped.
ClipPath Equip(std::string_view equipmentId);

/// An artifact's proc at a stage, which is clamped. Stage 0 is its equip cue.
ClipPath Recipe(std::string_view equipmentId, int stage);

/// A clip that belongs to no one item or stage.
ClipPath Part(std::string_view name);

} // namespace EquipmentVfxLibrary
} // namespace Keepstone
