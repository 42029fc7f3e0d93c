/*
 * Turns a list of points into a strip of triangles, with a pair of vertices at each point. Draw
 * slides a window of three points along the line, so that EdgeOffset can shape each corner from
 * both neighbours, while width and colour follow the fraction of segments passed. WorldPoint
 * supplies neighbours beyond the ends, and IsVisibleIn turns away lines of fewer than two points,
 * which an open line cannot draw.
 */
#include "Engine/Render/LineRenderer.h"

#include "Engine/Render/DrawList.h"
#include "Engine/Scene/SceneObject.h"

#include <utility>

namespace Keepstone
{
namespace
{

/// How far a sharp corner may stick out, in half widths.
constexpr float MaxMiter = 2.0f;

/// From a point to the strip's left edge, for a half width of 1.
Vec2 EdgeOffset(Vec2 previous, Vec2 point, Vec2 next)
{
    const Vec2 in = Normalized(point - previous);
    const Vec2 out = Normalized(next - point);
    const Vec2 along = Normalized(in + out);
    // Dividing by the cosine of half the turn keeps the strip's width: a right angle gives 1 /
    // 0.71 = 1.41. The bound of 0.5 caps this at 2 and prevents division by zero when the line
    // doubles back.
    return Perpendicular(along) / std::max({Dot(along, in), Dot(along, out), 1.0f / MaxMiter});
}

} // namespace

bool LineRenderer::IsVisibleIn(const Rect& view) const
{
    if (positions.size() < 2 || widthMultiplier <= 0.0f)
        return false;
    Rect bounds = Rect::FromCenter(WorldPoint(0), {});
    for (ptrdiff_t index = 1; index < std::ssize(positions); ++index)
        bounds = bounds.Including(WorldPoint(index));
    // A corner reaches at most half the width times MaxMiter, so this margin also covers
    // widthCurve factors up to 2.
    return bounds.Expanded(std::max(startWidth, endWidth) * widthMultiplier * MaxMiter).Overlaps(view);
}

void LineRenderer::Draw(DrawList& list) const
{
    // A loop's extra segment ends on a second pair at the first point, with fraction 1 instead of
    // 0: four points make 10 vertices, or 8 when open.
    const size_t segments = loop ? positions.size() : positions.size() - 1;
    const Brush brush = list.Use(sprite ? &sprite->Page() : nullptr, material.get(), &properties);
    const DrawList::MeshSpace mesh = list.AddMesh(2 * (segments + 1), 6 * segments);
    const Rect uv = sprite ? sprite->Quad().uv : Rect{0.0f, 0.0f, 1.0f, 1.0f};

    Vec2 previous = WorldPoint(-1);
    Vec2 point = WorldPoint(0);
    for (size_t index = 0; index <= segments; ++index)
    {
        const Vec2 next = WorldPoint(static_cast<ptrdiff_t>(index) + 1);
        const float fraction = static_cast<float>(index) / static_cast<float>(segments);
        const Vec2 offset = EdgeOffset(previous, point, next) * (WidthAt(fraction) * 0.5f);
        const Color color = brush.Shade(Lerp(startColor, endColor, fraction));
        mesh.vertices[2 * index] = {point - offset, uv.PointAt({fraction, 0.0f}), color, brush.extra};
        mesh.vertices[2 * index + 1] = {point + offset, uv.PointAt({fraction, 1.0f}), color, brush.extra};
        previous = std::exchange(point, next);
    }

    auto index = mesh.indices.begin();
    for (uint32_t segment = 0; segment < segments; ++segment)
    {
        // Even vertices form the right edge and odd ones the left; segment 1 uses 2, 4, 5 and 5,
        // 3, 2.
        for (const uint32_t corner : {0, 2, 3, 3, 1, 0})
            *index++ = mesh.firstVertex + 2 * segment + corner;
    }
}

void LineRenderer::Describe(Fields& fields)
{
    Renderer::Describe(fields);
    fields("positions", positions);
    fields("useWorldSpace", useWorldSpace);
    fields("loop", loop);
    fields("startWidth", startWidth);
    fields("endWidth", endWidth);
    fields("widthMultiplier", widthMultiplier);
    fields("widthCurve", widthCurve);
    fields("startColor", startColor);
    fields("endColor", endColor);
    fields("sprite", sprite);
}

Vec2 LineRenderer::WorldPoint(ptrdiff_t index) const
{
    const ptrdiff_t count = std::ssize(positions);
    // Adding count keeps the remainder from going negative: in a loop of four, -1 becomes 3.
    const Vec3& point =
        positions[static_cast<size_t>(loop ? (index + count) % count : Clamp<ptrdiff_t>(index, 0, count - 1))];
    return useWorldSpace ? point : Object().TransformPoint(point);
}

float LineRenderer::WidthAt(float fraction) const
{
    const float width = Lerp(startWidth, endWidth, fraction) * widthMultiplier;
    if (widthCurve.empty())
        return width;
    // With three factors, fraction 0.75 gives position 1.5, halfway between the last two. At
    // fraction 1 the key is the last, hence the limit on key + 1.
    const float position = fraction * static_cast<float>(widthCurve.size() - 1);
    const auto key = static_cast<size_t>(position);
    return width *
           Lerp(widthCurve[key], widthCurve[std::min(key + 1, widthCurve.size() - 1)], position - std::floor(position));
}

} // namespace Keepstone
