/*
 * Fills a rounded rectangle as a fan around its centre, with a rim that fades to transparent.
 * FillMesh goes round the four corners and writes an inner, coloured vertex and an outer,
 * transparent one at each arc step. ConnectOutline joins these pairs to each other and to the
 * centre by index, so the order of writing must stay as it is.
 */
#include "UI/Kit/HudRoundedRectGraphic.h"

#include "UI/Kit/Placement.h"

namespace Keepstone
{
namespace
{

constexpr int MinArcSteps = 4;
constexpr int MaxArcSteps = 16;
constexpr float MinCanvasScale = 0.01f;

/// Clockwise, as the outline runs.
constexpr std::array Corners{Anchor::TopLeft, Anchor::TopRight, Anchor::BottomRight, Anchor::BottomLeft};

Vec2 ArcPoint(const Rect& area, Vec2 corner, float radius, Vec2 direction)
{
    // Shrinking the area by the radius puts its corner at the centre of the arc, from which the
    // direction leads to the edge.
    return area.Expanded(-radius).PointAt(corner) + direction * radius;
}

/// After the centre come pairs of an inner and an outer vertex.
void ConnectOutline(WidgetMesh& mesh)
{
    const int pairCount = (mesh.VertexCount() - 1) / 2;
    for (int pair = 0; pair < pairCount; ++pair)
    {
        const int inner = 2 * pair + 1;
        // The modulo joins the last pair to the first and closes the outline.
        const int nextInner = 2 * ((pair + 1) % pairCount) + 1;
        mesh.AddTriangle(0, inner, nextInner);
        mesh.AddTriangle(inner, inner + 1, nextInner + 1);
        mesh.AddTriangle(inner, nextInner + 1, nextInner);
    }
}

} // namespace

void HudRoundedRectGraphic::SetRadius(float value)
{
    ChangeNumber(radius, std::max(value, 0.0f));
}

void HudRoundedRectGraphic::Describe(Fields& fields)
{
    WidgetGraphic::Describe(fields);
    fields("radius", radius);
    fields("roundLeft", roundLeft);
    fields("roundRight", roundRight);
}

void HudRoundedRectGraphic::FillMesh(WidgetMesh& mesh)
{
    const Rect& outer = PixelAdjustedRect();
    const float half = std::min(outer.width, outer.height) / 2.0f;
    if (half <= 0.0f)
        return;

    const float outerRadius = Clamp(radius, 0.0f, half);
    const float scale = std::max(CanvasScale(), MinCanvasScale);
    const float rim = std::min(1.0f / scale, half / 2.0f);
    // A radius of 10 at canvas scale 2 gives 10 * 2 / 2 = 10 steps.
    const int steps = Clamp(CeilToInt(outerRadius * scale / 2.0f), MinArcSteps, MaxArcSteps);
    const Rect inner = outer.Expanded(-rim);

    mesh.AddVertex(outer.Center(), GetColor());
    float startAngle = 180.0f;
    for (const Vec2& corner : Corners)
    {
        const bool rounded = corner.x == 0.0f ? roundLeft : roundRight;
        // A square corner still writes all its steps, only at a single point, so the number of
        // pairs does not depend on the flags.
        const float cornerRadius = rounded ? outerRadius : 0.0f;
        for (int step = 0; step <= steps; ++step)
        {
            const Vec2 direction =
                DirectionOf(startAngle - 90.0f * static_cast<float>(step) / static_cast<float>(steps));
            // Taking the rim off the radius as well as off the area keeps both arcs of a rounded
            // corner about the same centre.
            mesh.AddVertex(ArcPoint(inner, corner, std::max(cornerRadius - rim, 0.0f), direction), GetColor());
            mesh.AddVertex(ArcPoint(outer, corner, cornerRadius, direction), GetColor().WithAlpha(0.0f));
        }
        startAngle -= 90.0f;
    }
    ConnectOutline(mesh);
}

} // namespace Keepstone
