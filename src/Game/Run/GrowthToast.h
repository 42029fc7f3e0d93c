/// The one short message that the HUD shows. It expires on the run clock, so a pause keeps it up.
#pragma once

#include "Game/Run/RunState.h"

#include <string>

namespace Keepstone
{

class GrowthToast
{
public:
    static constexpr float Duration = 5.0f;

    explicit GrowthToast(const RunState& runState) : state(runState) {}

    /// Replaces the message before it.
    void Show(std::string message)
    {
        latestGrowthFeedback = std::move(message);
        growthFeedbackUntil = state.elapsed + Duration;
    }

    bool IsShowing() const { return !latestGrowthFeedback.empty() && state.elapsed < growthFeedbackUntil; }
    const std::string& Latest() const { return latestGrowthFeedback; }

private:
    const RunState& state;
    std::string latestGrowthFeedback;
    float growthFeedbackUntil = 0.0f;
};

} // namespace Keepstone
