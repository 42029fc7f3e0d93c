/// What a stage answers to the director that steps it.
#pragma once

namespace Keepstone
{

enum class StageProgress
{
    Running,
    Finished, ///< The run goes on from here. A stage in which the run ends never finishes.
};

} // namespace Keepstone
