// Bakes every score of every "<Name>.sounds.json" into "<its folder>/<score>.sound".
#pragma once

#include "Pipeline/Job.h"

namespace Keepstone
{

/// Files with this ending are sources only; the game never reads them.
constexpr std::string_view SoundSourceSuffix = ".sounds.json";

void PlanSounds(const BakeSettings& settings, BakePlan& plan);

} // namespace Keepstone
