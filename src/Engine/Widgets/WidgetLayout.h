// Components that size or place rects. Before every drawing all enabled layouts run, parents before children and
// all widths before any height, since the height of a text depends on its width. They skip inactive children.
#pragma once

#include "Engine/Scene/RosterComponent.h"
#include "Engine/Widgets/WidgetRect.h"

namespace Keepstone
{

/// What a rect asks for along one axis.
struct LayoutRequest
{
    float minimum = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f; ///< Its weight when spare room is shared out.
};

/// Overrides what the graphic or layout on its object asks for.
class LayoutHints final : public Widget
{
public:
    std::optional<float> minWidth;
    std::optional<float> minHeight;
    std::optional<float> preferredWidth;
    std::optional<float> preferredHeight;
    std::optional<float> flexibleWidth;
    std::optional<float> flexibleHeight;
    bool ignoreLayout = false; ///< The parent's layout leaves this rect alone.

    void Override(LayoutRequest& request, Axis axis) const;
    void Describe(Fields& fields) override;
};

class WidgetLayout : public RosterComponent<WidgetLayout>
{
public:
    /// Runs every enabled layout now. The frame does so by itself.
    static void ArrangeAll();

    static LayoutRequest RequestOf(const WidgetRect& rect, Axis axis);

protected:
    WidgetRect& GetRect() const { return WidgetRect::Of(Object()); }

    virtual void Arrange(Axis axis) = 0;

    /// False for a layout that sizes its own rect, which runs before one that places the children.
    virtual bool PlacesChildren() const { return false; }
};

/// Sizes its own rect to what that asks for.
class ContentFitter final : public WidgetLayout
{
public:
    bool fitWidth = false;
    bool fitHeight = false;

    void Describe(Fields& fields) override;

private:
    void Arrange(Axis axis) override;
};

/// Makes its own rect the largest of a given shape that fits in the parent.
class AspectFitter final : public WidgetLayout
{
public:
    float aspectRatio = 1.0f; ///< Width over height.
    bool cover = false;       ///< Makes it the smallest that covers the parent instead.

    void Describe(Fields& fields) override;

private:
    void Arrange(Axis axis) override;
};

} // namespace Keepstone
