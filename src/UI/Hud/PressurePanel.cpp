/*
 * Shows pressure against its limit as text and as a row of segments. The constructor builds the
 * segments once, Show repaints them when either number changes, and FitBetween independently
 * narrows and shifts the panel between its neighbours.
 */
#include "UI/Hud/PressurePanel.h"

#include "UI/Kit/HudRoundedRectGraphic.h"

namespace Keepstone
{
namespace
{

constexpr Vec2 FullSize{894.0f, 150.0f};
constexpr float SegmentGap = 3.0f;
constexpr float UnlitAlpha = 0.38f;
constexpr auto Segments = static_cast<float>(PressurePanel::SegmentCount);

HudRoundedRectGraphic& CreateSegment(WidgetRect& bar, int index)
{
    const bool isFirst = index == 0;
    const bool isLast = index == PressurePanel::SegmentCount - 1;
    auto& segment = CreateRoundedRect(bar, fmt::format("Segment_{:02}", index), HudPalette::LeafGreen, 5.0f);
    segment.SetRoundLeft(isFirst);
    segment.SetRoundRight(isLast);

    WidgetRect& rect = segment.GetRect();
    // Anchors are fractions of the row, so the segments shrink with the panel when FitBetween
    // narrows it.
    rect.anchorMin = {static_cast<float>(index) / Segments, 0.0f};
    rect.anchorMax = {static_cast<float>(index + 1) / Segments, 1.0f};
    // Neighbours each give up half the gap, 1.5 on either side of their border, while the outer
    // ends stay flush with the row.
    rect.SetOffsets({isFirst ? 0.0f : SegmentGap / 2.0f, 0.0f}, {isLast ? 0.0f : -SegmentGap / 2.0f, 0.0f});
    return segment;
}

} // namespace

PressurePanel::PressurePanel(const HudContext& context)
    : panel(
          context.kit.CreateFramedPanel(*context.safeArea, "MonsterPressure", Pinned(Anchor::Top, {0, -22}, FullSize))),
      pressureText(context.kit.CreateText(*panel, "PressureText", "怪物压力", {30, HudPalette::Outline},
                                          Spanning(Anchor::Top, {0, -20}, {-74, 42})))
{
    auto& bar = CreateRoundedRect(*panel, "PressureBar", HudPalette::Outline, 10.0f,
                                  Spanning(Anchor::Bottom, {0, 40}, {-138, 42}));
    WidgetRect& row = CreateEmptyRect(bar.GetRect(), "Segments", Stretched(5));
    for (int index = 0; index < SegmentCount; ++index)
        pressureSegments[static_cast<size_t>(index)] = CreateSegment(row, index);
}

Color PressurePanel::PressureColor(float ratio)
{
    constexpr Color Yellow{0.9f, 0.78f, 0.2f, 1.0f};
    constexpr Color Orange{0.95f, 0.45f, 0.12f, 1.0f};
    // Each branch stretches its part of the range to 0 to 1: a ratio of 0.65 gives 0.15 / 0.3,
    // half way from yellow to orange. The parts meet in the same colour at 0.5 and 0.8.
    if (ratio < 0.5f)
        return Lerp(HudPalette::LeafGreen, Yellow, 2.0f * ratio);
    if (ratio < 0.8f)
        return Lerp(Yellow, Orange, (ratio - 0.5f) / 0.3f);
    return Lerp(Orange, HudPalette::DangerRed, (ratio - 0.8f) / 0.2f);
}

void PressurePanel::Show(int pressure, int limit)
{
    if (!shown.Changed(pressure, limit))
        return;
    pressureText->Print("怪物压力     {} / {}", pressure, limit);

    // Single precision on purpose: in double, some exact twentieths would light a different number of segments.
    const float ratio = limit < 1 ? 0.0f : Clamp01(static_cast<float>(pressure) / static_cast<float>(limit));
    // Rounding up lights the first segment as soon as there is any pressure at all.
    const int litCount = CeilToInt(ratio * Segments);
    for (int index = 0; index < SegmentCount; ++index)
    {
        // The hue comes from the segment's own middle and not from the pressure, which changes
        // only the opacity.
        const Color color = PressureColor((static_cast<float>(index) + 0.5f) / Segments);
        pressureSegments[static_cast<size_t>(index)]->SetColor(color.WithAlpha(index < litCount ? 1.0f : UnlitAlpha));
    }
}

void PressurePanel::FitBetween(float leftLimit, float rightLimit, float middle)
{
    const float width = Clamp(rightLimit - leftLimit, 1.0f, FullSize.x);
    panel->sizeDelta.x = width;
    // The offset is relative to the middle because the panel is anchored at the top centre. With
    // limits 300 and 900 and middle 500 the width is 600, the centre is pushed to 600, and the
    // offset is 100.
    panel->anchoredPosition.x = Clamp(middle, leftLimit + width / 2.0f, rightLimit - width / 2.0f) - middle;
}

} // namespace Keepstone
