// The monster pressure as a number and as a bar of twenty segments. The bar always shows its whole ramp from green to
// red; the pressure decides only how much of it is lit.
#pragma once

#include "UI/Kit/HudContext.h"
#include "UI/Kit/Watched.h"

namespace Keepstone
{

class PressurePanel
{
public:
    static constexpr int SegmentCount = 20;

    explicit PressurePanel(const HudContext& context);

    /// The ramp, from 0 (no pressure) to 1 (the limit).
    static Color PressureColor(float ratio);

    void Show(int pressure, int limit);

    /// As wide and as near the middle as the room between the two limits allows. All three are measured from the left.
    void FitBetween(float leftLimit, float rightLimit, float middle);

private:
    Handle<WidgetRect> panel;
    Handle<TextLabel> pressureText;
    std::array<Handle<WidgetGraphic>, SegmentCount> pressureSegments;
    Watched<int, int> shown;
};

} // namespace Keepstone
