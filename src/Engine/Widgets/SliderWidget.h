// A value chosen by pressing or dragging along a track, from left to right.
#pragma once

#include "Engine/Base/Event.h"
#include "Engine/Widgets/WidgetControl.h"

namespace Keepstone
{

class SliderWidget final : public WidgetControl, public DragListener
{
public:
    Event<float> Changed;
    float minimum = 0.0f;
    float maximum = 1.0f;

    /// Both are optional. The slider sets only their horizontal anchors; the handle's parent is the track.
    Handle<WidgetRect> handle;
    Handle<WidgetRect> fill;

    float Value() const { return value; }
    void SetValue(float newValue);

    /// Does not raise Changed.
    void SetValueSilently(float newValue);

    void Describe(Fields& fields) override;

private:
    void OnLateFrame() override;
    void PointerPressed(const PointerEvent& event) override;
    void DragMoved(const PointerEvent& event) override;
    bool WaitsForDragThreshold() const override { return false; }

    void ShowValue();
    const WidgetRect& Track() const;

    float value = 0.0f;
    float grabOffset = 0.0f; ///< In pixels, from the handle's pivot to where it was taken hold of.
};

} // namespace Keepstone
