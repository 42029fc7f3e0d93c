// Shows which part of a scroll view's content is in sight, and moves it when pressed or dragged.
#pragma once

#include "Engine/Widgets/WidgetControl.h"

namespace Keepstone
{

class ScrollView;

class ScrollBarWidget final : public WidgetControl, public DragListener
{
public:
    Handle<ScrollView> view;
    Handle<WidgetRect> handle; ///< Stretched over its parent, the track. The bar sets its vertical anchors.

    void Describe(Fields& fields) override;

private:
    void OnLateFrame() override;
    void PointerPressed(const PointerEvent& event) override;
    void DragMoved(const PointerEvent& event) override;
    bool WaitsForDragThreshold() const override { return false; }

    float grabOffset = 0.0f; ///< In pixels, from the handle's middle to where it was taken hold of.
};

} // namespace Keepstone
