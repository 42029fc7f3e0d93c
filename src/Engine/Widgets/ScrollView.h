// Moves a tall content rect up and down behind a viewport, by dragging or the wheel, and never past its ends.
// Give the viewport a mask, and the view a graphic for the pointer to hit. The content is a child of the viewport.
#pragma once

#include "Engine/Widgets/PointerListeners.h"
#include "Engine/Widgets/WidgetRect.h"

namespace Keepstone
{

class ScrollView final : public Widget, public DragListener, public WheelListener
{
public:
    Handle<WidgetRect> content;
    Handle<WidgetRect> viewport; ///< None: the view's own rect.
    float sensitivity = 1.0f;    ///< Units a notch of the wheel.
    bool inertia = true;         ///< The content glides on after a drag.

    WidgetRect& Viewport() const { return viewport ? *viewport : GetRect(); }

    /// How far the content's top lies above the viewport's, from 0 to Range.
    float Offset() const;
    void SetOffset(float offset);
    float Range() const;

    /// Also stops the glide.
    void ScrollToTop();

    void Describe(Fields& fields) override;

private:
    void OnDisable() override;
    void OnLateFrame() override;
    void DragStarted(const PointerEvent& event) override;
    void DragMoved(const PointerEvent& event) override;
    void DragEnded(const PointerEvent& event) override;
    void WheelTurned(const PointerEvent& event) override;

    bool IsDraggedBy(const PointerEvent& event) const;

    struct Drag
    {
        int pointerId = 0;
        float grip = 0.0f; ///< The offset less the pointer's height in the viewport.
    };

    std::optional<Drag> drag;
    float velocity = 0.0f;
    float previousOffset = 0.0f;
};

} // namespace Keepstone
