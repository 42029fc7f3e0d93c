/*
 * Lets each step add its jobs to one shared plan and runs them only when the plan is complete, so
 * a new step needs just an entry in the table.
 */
#include "Steps.h"

#include "CopyStep.h"
#include "Fonts/FontStep.h"
#include "Pictures/PictureStep.h"
#include "Sound/SoundStep.h"

namespace Keepstone
{
namespace
{
using Step = void (*)(const BakeSettings&, BakePlan&);

constexpr Step Steps[] = {
    PlanCopies,
    PlanPictures,
    PlanFonts,
    PlanSounds,
};
} // namespace

BakeReport BakeContent(const BakeSettings& settings)
{
    BakePlan plan;
    for (const Step step : Steps)
        step(settings, plan);
    return RunJobs(settings, plan);
}
} // namespace Keepstone
