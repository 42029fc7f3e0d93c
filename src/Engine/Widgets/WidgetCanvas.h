// The root of a tree of widgets. It covers the screen and is drawn over the world, later siblings on top.
#pragma once

#include "Engine/Widgets/WidgetRect.h"

#include <span>

namespace Keepstone
{

class DrawList;

/// Chooses how many pixels a canvas unit takes.
struct WidgetScaler
{
    /// The screen on which a unit is a pixel. None: it is one on every screen.
    std::optional<Vec2> referenceResolution;
    float match = 0.5f; ///< 0 follows the screen's width, 1 its height.

    /// 1 for a screen without area.
    float ScaleFor(Vec2 screenSize) const;

    void Describe(Fields& fields);
};

class WidgetCanvas final : public Widget
{
public:
    WidgetScaler scaler;
    bool pixelPerfect = false; ///< Graphics are moved to whole pixels.
    bool catchesRays = true;   ///< False for a canvas that only shows things.

    /// The enabled canvases, from the back to the front.
    static std::span<WidgetCanvas* const> All();

    static void DrawAll(DrawList& list);

    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order);

    float ScaleFactor() const;

    /// The screen in canvas units.
    Vec2 Size() const;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    int sortingOrder = 0;
};

} // namespace Keepstone
