// The time as the current frame sees it, in seconds. It moves only between frames.
#pragma once

#include "Engine/Base/Service.h"

#include <algorithm>
#include <cstdint>

namespace Keepstone
{

class Clock : public Service<Clock>
{
public:
    /// A longer frame counts as this long, so that a hitch cannot skip a fight.
    static constexpr float MaxFrameTime = 0.1f;

    /// Fixed when the frame starts.
    float DeltaTime() const { return deltaTime; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime; }

    double Time() const { return time; }
    double UnscaledTime() const { return unscaledTime; }

    /// Since start-up, with long frames counted in full.
    double RealTime() const { return realTime; }
    int64_t FrameCount() const { return frameCount; }

    float TimeScale() const { return timeScale; }

    /// Acts from the next frame.
    void SetTimeScale(float scale) { timeScale = std::max(0.0f, scale); }

    void BeginFrame(float realSeconds)
    {
        unscaledDeltaTime = std::min(realSeconds, MaxFrameTime);
        deltaTime = unscaledDeltaTime * timeScale;
        time += deltaTime;
        unscaledTime += unscaledDeltaTime;
        realTime += realSeconds;
        ++frameCount;
    }

private:
    float timeScale = 1.0f;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double realTime = 0.0;
    int64_t frameCount = 0;
};

} // namespace Keepstone
