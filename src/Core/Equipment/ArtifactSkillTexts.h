// The fixed wording of a proc artifact's skill. ArtifactEquipmentRules builds its descriptions from these.
#pragma once

#include <array>
#include <string_view>

namespace Keepstone
{

struct ArtifactSkillTexts
{
    std::string_view id;
    std::string_view title; ///< Opens the unlock text of stage 1.

    /// For stages 1 to 3: what the stage adds, and all that the skill then does.
    std::array<std::string_view, 3> unlocks;
    std::array<std::string_view, 3> summaries;

    std::string_view additionalRules = {};

    /// Null for any item but a proc artifact.
    static const ArtifactSkillTexts* Find(std::string_view equipmentId);
};

} // namespace Keepstone
