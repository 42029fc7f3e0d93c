/*
 * Keeps a sorted list of the enabled canvases and paints their widget trees in that order.
 * Enabling a canvas or changing its order sorts the list again, so drawing just runs through it.
 * Each canvas gets a painter with its own scale, and the walk down its tree hands that painter the
 * placement of each graphic to be painted.
 */
#include "Engine/Widgets/WidgetCanvas.h"

#include "Engine/Base/Platform.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Widgets/ClipMask.h"
#include "Engine/Widgets/WidgetGraphic.h"
#include "Engine/Widgets/WidgetPainter.h"

namespace Keepstone
{
namespace
{

std::vector<WidgetCanvas*> enabledCanvases;

void SortCanvases()
{
    // Canvases of equal order are sorted by id, so their order does not depend on which was
    // enabled first.
    std::ranges::sort(enabledCanvases, {},
                      [](const WidgetCanvas* canvas) { return std::pair(canvas->SortingOrder(), canvas->Id()); });
}

WidgetGraphic* ShownGraphicOf(const SceneObject& object)
{
    WidgetGraphic* graphic = object.Get<WidgetGraphic>();
    const ClipMask* mask = object.Get<ClipMask>();
    const bool hiddenByMask = mask != nullptr && mask->IsEnabled() && !mask->showGraphic;
    return graphic != nullptr && graphic->IsEnabled() && !hiddenByMask ? graphic : nullptr;
}

} // namespace

float WidgetScaler::ScaleFor(Vec2 screenSize) const
{
    if (!referenceResolution)
        return 1.0f;
    const Vec2 ratio = screenSize / *referenceResolution;
    // Written as a negation so that a NaN ratio, which fails every comparison, also gives 1.
    if (!(ratio.x > 0.0f && ratio.y > 0.0f))
        return 1.0f;
    // For a reference of 1920 by 1080 and a screen of 3840 by 1080 the ratios are 2 and 1: match 0
    // gives 2, match 1 gives 1, and 0.5 gives about 1.41.
    const float scale =
        match == 0.5f ? std::sqrt(ratio.x * ratio.y) : std::pow(ratio.x, 1.0f - match) * std::pow(ratio.y, match);
    // Zero, infinity and NaN are not normal numbers; Size divides by this result.
    return std::isnormal(scale) ? scale : 1.0f;
}

void WidgetScaler::Describe(Fields& fields)
{
    fields("referenceResolution", referenceResolution);
    fields("match", match);
}

std::span<WidgetCanvas* const> WidgetCanvas::All()
{
    // The span looks into the live vector, so do not hold it while canvases are enabled or
    // disabled.
    return enabledCanvases;
}

void WidgetCanvas::DrawAll(DrawList& list)
{
    if (enabledCanvases.empty())
        return;
    list.BeginScreenPass();
    for (const WidgetCanvas* canvas : enabledCanvases)
    {
        WidgetPainter painter(list);
        painter.canvasScale = canvas->ScaleFactor();
        painter.pixelPerfect = canvas->pixelPerfect;
        const auto paint = [&painter](const SceneObject& object, const WidgetPlacement& placement) {
            if (placement.alpha <= 0.0f || placement.clip.IsEmpty())
                return false;
            if (WidgetGraphic* graphic = ShownGraphicOf(object))
            {
                painter.placement = placement;
                graphic->Paint(painter);
            }
            // An object with no shown graphic also returns true; only zero alpha or an empty clip
            // returns false.
            return true;
        };
        WidgetPlacement::Of(*canvas).Walk(canvas->Object(), paint);
    }
}

void WidgetCanvas::SetSortingOrder(int order)
{
    sortingOrder = order;
    SortCanvases();
}

float WidgetCanvas::ScaleFactor() const
{
    return scaler.ScaleFor(Platform::Get().ScreenSize());
}

Vec2 WidgetCanvas::Size() const
{
    return Vec2(Platform::Get().ScreenSize()) / ScaleFactor();
}

void WidgetCanvas::Describe(Fields& fields)
{
    scaler.Describe(fields);
    fields("sortingOrder", sortingOrder);
    fields("pixelPerfect", pixelPerfect);
    fields("catchesRays", catchesRays);
}

void WidgetCanvas::OnEnable()
{
    enabledCanvases.push_back(this);
    SortCanvases();
}

void WidgetCanvas::OnDisable()
{
    std::erase(enabledCanvases, this);
}

} // namespace Keepstone
