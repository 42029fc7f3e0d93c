// The whole bake: every step's jobs, planned and run.
#pragma once

#include "Pipeline/JobRunner.h"

namespace Keepstone
{
BakeReport BakeContent(const BakeSettings& settings);
} // namespace Keepstone
