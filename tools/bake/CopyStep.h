// Sources that the game reads as they are: JSON (checked for syntax), shaders and plain text.
#pragma once

#include "Pipeline/Job.h"

namespace Keepstone
{
void PlanCopies(const BakeSettings& settings, BakePlan& plan);
} // namespace Keepstone
