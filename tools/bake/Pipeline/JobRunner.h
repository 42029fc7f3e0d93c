// Runs a plan incrementally: a job is skipped while its inputs, the baker and its files are as the last bake left them.
#pragma once

#include "Pipeline/Job.h"

namespace Keepstone
{
struct BakeReport
{
    int jobsRun = 0;
    std::vector<std::string> notes;
    std::vector<std::string> errors;
};

/// After a bake without errors, files that an earlier bake wrote and no job makes any longer are removed.
BakeReport RunJobs(const BakeSettings& settings, const BakePlan& plan);
} // namespace Keepstone
