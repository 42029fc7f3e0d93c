// Bakes drawings into PNG pages and one ".picture" record for each picture. Pictures are drawn one by one into the
// cache and packed afterwards, so changing one redraws only that one.
#pragma once

#include "Pipeline/Job.h"

namespace Keepstone
{
void PlanPictures(const BakeSettings& settings, BakePlan& plan);
} // namespace Keepstone
