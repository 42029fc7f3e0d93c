/*
 * Turns meshes, quads and text into screen-space vertices with premultiplied colours and appends
 * them to the draw list. Each draw first selects the page or material on the list, then transforms
 * its shapes by `placement` and compares their bounds with the clip. What lies wholly inside goes
 * in as it is, while the rest is cut triangle by triangle in AddClipped. Text passes through
 * DrawGlyphs once per layer, from the shadow at the back to the letters in front.
 */
#include "Engine/Widgets/WidgetPainter.h"

#include "Engine/Render/DrawList.h"
#include "Engine/Text/Font.h"
#include "Engine/Text/TextLayout.h"

#include <utility>

namespace Keepstone
{
namespace
{

/// The field's value on a glyph's outline, and the least at which an edge can still be told from the empty page.
constexpr float OutlineField = 0.5f;
constexpr float LowestEdge = 0.1f;

bool Encloses(const Rect& outer, const Rect& inner)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.XMax() <= outer.XMax() && inner.YMax() <= outer.YMax();
}

/// A triangle, cut by the four sides of a rectangle in turn.
class ClippedPolygon
{
public:
    ClippedPolygon(const Vertex& a, const Vertex& b, const Vertex& c, const Rect& clip) : corners{a, b, c}
    {
        for (const Axis axis : {Horizontal, Vertical})
        {
            // The sign turns both limits into the same test: a corner is kept while its depth,
            // measured inwards from the side, is not negative.
            KeepSide(axis, clip.Min()[axis], 1.0f);
            KeepSide(axis, clip.Max()[axis], -1.0f);
        }
    }

    std::span<const Vertex> Corners() const { return std::span(corners).first(count); }

private:
    // A triangle has three corners, and each of the four cuts adds at most one to a convex shape.
    static constexpr size_t MaxCorners = 7;

    void KeepSide(Axis axis, float limit, float side)
    {
        // The cut reads from a copy, since Add overwrites the corners from the front while later
        // ones are still needed.
        const std::array<Vertex, MaxCorners> before = corners;
        const size_t countBefore = std::exchange(count, 0);
        for (size_t index = 0; index < countBefore; ++index)
        {
            const Vertex& from = before[index];
            const Vertex& to = before[(index + 1) % countBefore];
            const float fromDepth = (from.position[axis] - limit) * side;
            const float toDepth = (to.position[axis] - limit) * side;
            if (fromDepth >= 0.0f)
                Add(from);
            // Only an edge with its ends strictly on opposite sides gets a new corner; one that
            // touches the limit has already been kept by the test above, and would otherwise
            // appear twice. Depths of 10 and -30 give t = 10 / 40 = 0.25.
            if (fromDepth * toDepth < 0.0f)
            {
                const float t = fromDepth / (fromDepth - toDepth);
                Add({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t),
                     from.extra});
            }
        }
    }

    void Add(const Vertex& corner)
    {
        // Guards the array should rounding ever yield more crossings than a convex shape has.
        if (count < MaxCorners)
            corners[count++] = corner;
    }

    std::array<Vertex, MaxCorners> corners;
    size_t count = 3;
};

} // namespace

void WidgetPainter::SnapToPixels()
{
    if (!pixelPerfect || !placement.IsUpright() || placement.area.IsEmpty())
        return;
    Affine& toScreen = placement.toScreen;
    const Vec2 min = toScreen.TransformPoint(placement.area.Min());
    const Vec2 max = toScreen.TransformPoint(placement.area.Max());
    // Both edges are rounded, not the size, so neighbours that share an edge still meet. At scale
    // 1, edges at 10.3 and 20.6 become 10 and 21: the width is 11 and the origin moves by -0.3. A
    // thin area keeps at least one pixel. Dividing by the scale brings the size back to the
    // widget's units.
    const Vec2 corner{std::floor(min.x + 0.5f), std::floor(min.y + 0.5f)};
    placement.area.width = std::max(std::floor(max.x + 0.5f) - corner.x, 1.0f) / toScreen.xAxis.x;
    placement.area.height = std::max(std::floor(max.y + 0.5f) - corner.y, 1.0f) / toScreen.yAxis.y;
    toScreen.origin += Vec3(corner - min, 0.0f);
}

void WidgetPainter::DrawMesh(const WidgetMesh& mesh, const MeshPaint& paint)
{
    Affine toScreen = placement.toScreen;
    // The offset is in the widget's units, so it goes through the whole transform and turns and
    // scales with the widget.
    toScreen.origin = toScreen.TransformPoint(Vec3(paint.offset, 0.0f));
    const Rect bounds = toScreen.TransformRect(mesh.Bounds());
    if (!mesh.IsVisible() || paint.tint.a <= 0.0f || !bounds.Overlaps(placement.clip))
        return;

    // A material takes the place of the interface's own drawing and brings its own brush; without
    // one, the ink tells whether to sample a picture or fill with plain colour.
    Brush brush = paint.material != nullptr
                      ? list.Use(paint.texture != nullptr ? &paint.texture->Page() : nullptr, paint.material)
                      : Brush{.extra = UsePicture(paint.texture)};
    brush.tint = brush.tint * paint.tint.Faded(placement.alpha);
    const auto toVertex = [&](const WidgetVertex& vertex) {
        const Color color = paint.silhouette ? Color::White().WithAlpha(vertex.color.a) : vertex.color;
        return Vertex{toScreen.TransformPoint(vertex.position), vertex.uv, brush.Shade(color), brush.extra};
    };

    const std::span<const WidgetVertex> vertices = mesh.Vertices();
    const std::span<const uint32_t> indices = mesh.Indices();
    // Whatever lies outside the list's view does not count here, so a mesh that leaves the clip
    // only there is not cut.
    if (Encloses(placement.clip, bounds.Intersection(list.View())))
    {
        const DrawList::MeshSpace space = list.AddMesh(vertices.size(), indices.size());
        std::ranges::transform(vertices, space.vertices.begin(), toVertex);
        // The mesh counts its vertices from zero, but the list already holds others, so each index
        // is shifted by where this block starts.
        std::ranges::transform(indices, space.indices.begin(), [&](uint32_t i) { return space.firstVertex + i; });
        return;
    }
    // Clipping works on single triangles, so vertices they share are transformed and added again
    // for each.
    for (size_t i = 0; i < indices.size(); i += 3)
        AddClipped(toVertex(vertices[indices[i]]), toVertex(vertices[indices[i + 1]]),
                   toVertex(vertices[indices[i + 2]]));
}

void WidgetPainter::DrawQuad(const TexturedRect& quad, const Texture* texture, const Color& color)
{
    // Selects the texture's page before any vertex is added, as the quad belongs to whatever the
    // list is using then.
    const Vec4 ink = UsePicture(texture);
    AddQuad(quad, Brush{}.Shade(color.Faded(placement.alpha)), ink);
}

void WidgetPainter::DrawText(const TextLayout& layout, const Color& color, const TextEffects& effects)
{
    if (layout.Glyphs().empty())
        return;
    list.UseInterface(nullptr, &layout.GetFont()->Page());

    constexpr float Range = TextEffects::RangeInEms;
    // The layers overlap, so they are drawn from back to front. The shadow is widened by the
    // outline too, or a wide outline would hide it.
    const float outline = effects.outlineWidth * Range;
    DrawGlyphs(layout, {effects.shadowColor.Faded(color.a), outline + effects.shadowDilation * Range,
                        effects.shadowOffset * Range});
    if (outline > 0.0f)
        DrawGlyphs(layout, {effects.outlineColor.Faded(color.a), outline});
    DrawGlyphs(layout, {.color = color, .takesTagColors = true});
}

void WidgetPainter::DrawGlyphs(const TextLayout& layout, const GlyphLayer& layer)
{
    const Affine& toScreen = placement.toScreen;
    const float size = layout.FontSize();
    // The length of the vertical axis gives the scale even for turned text. The negated test below
    // also stops on a NaN.
    const float pixelsPerEm = size * Length(Vec2(toScreen.yAxis));
    if (layer.color.a <= 0.0f || !(pixelsPerEm > 0.0f))
        return;

    // The ramp must end before the field does, or the whole quad of a tiny glyph would show.
    const float fieldPerEm = layout.GetFont()->FieldPerEm();
    // Dilation lowers the field value at which the edge lies, and the ramp is as wide as the
    // field's change over one pixel. With 4 per em, a dilation of 0.05 puts the edge at 0.3; at 20
    // pixels per em the ramp is 0.2, and at 2 pixels it is held to 0.6 instead of 2.
    const float edge = std::max(OutlineField - layer.dilation * fieldPerEm, LowestEdge);
    const Vec4 ink = InterfaceInk::Glyph(edge, std::min(fieldPerEm / pixelsPerEm, 2.0f * edge));
    const bool snapsBaseline = pixelPerfect && placement.IsUpright();

    const Vec2 offset = layer.offset * size;
    const auto quadOf = [&](const PlacedGlyph& placed) {
        Vec2 origin = placed.origin + offset;
        // Rounds the baseline on the screen and maps it back. With scale 2 and origin 5, a
        // baseline of 3.2 lands on 11.4, is rounded to 11 and becomes 3. The division needs the
        // positive scale that IsUpright ensures.
        if (snapsBaseline)
            origin.y = (std::floor(toScreen.TransformPoint(origin).y + 0.5f) - toScreen.origin.y) / toScreen.yAxis.y;
        const auto& [area, uv] = placed.glyph->field;
        return TexturedRect{Rect::FromMinMax(origin + area.Min() * size, origin + area.Max() * size), uv};
    };
    const Color plain = Brush{}.Shade(layer.color.Faded(placement.alpha));
    const auto colorOf = [&](const PlacedGlyph& placed) {
        return layer.takesTagColors && placed.color
                   ? Brush{}.Shade(placed.color->Faded(layer.color.a).Faded(placement.alpha))
                   : plain;
    };

    // Mostly the whole text is inside the clip, and its glyphs go in as one run of quads without a test each.
    // Snapping moves a baseline by half a pixel at most.
    const std::span<const PlacedGlyph> glyphs = layout.Glyphs();
    const Rect& field = layout.FieldBounds();
    const Rect bounds =
        toScreen.TransformRect(Rect::FromMinMax(field.Min() + offset, field.Max() + offset)).Expanded(1.0f);
    // Text that may cross the clip goes through AddQuad, which tests and cuts each glyph on its
    // own.
    if (!Encloses(placement.clip, bounds))
    {
        for (const PlacedGlyph& placed : glyphs)
            AddQuad(quadOf(placed), colorOf(placed), ink);
        return;
    }
    // Room for four vertices per glyph is taken at once, so both loops below must write every
    // glyph and advance by exactly four.
    Vertex* vertex = list.AddQuads(glyphs.size()).data();
    if (!placement.IsUpright())
    {
        for (const PlacedGlyph& placed : glyphs)
        {
            DrawList::WriteQuad(vertex, toScreen, quadOf(placed), colorOf(placed), ink);
            vertex += 4;
        }
        return;
    }

    // Upright, a quad's corners follow from two of them, and the glyphs of a line share their snapped baseline.
    std::optional<std::pair<float, float>> snappedLine;
    for (const PlacedGlyph& placed : glyphs)
    {
        Vec2 origin = placed.origin + offset;
        if (snapsBaseline)
        {
            // The key is the baseline before snapping, so the rounding is done again only when a
            // glyph's height differs from the last one's.
            if (!snappedLine || snappedLine->first != origin.y)
                snappedLine = {origin.y, (std::floor(toScreen.TransformPoint(origin).y + 0.5f) - toScreen.origin.y) /
                                             toScreen.yAxis.y};
            origin.y = snappedLine->second;
        }
        const auto& [area, uv] = placed.glyph->field;
        const Vec2 min = toScreen.TransformPoint(origin + area.Min() * size);
        const Vec2 max = toScreen.TransformPoint(origin + area.Max() * size);
        const Color color = colorOf(placed);
        vertex[0] = {min, uv.Min(), color, ink};
        vertex[1] = {{max.x, min.y}, {uv.XMax(), uv.y}, color, ink};
        vertex[2] = {max, uv.Max(), color, ink};
        vertex[3] = {{min.x, max.y}, {uv.x, uv.YMax()}, color, ink};
        vertex += 4;
    }
}

/// Returns the ink for its vertices.
Vec4 WidgetPainter::UsePicture(const Texture* texture)
{
    list.UseInterface(texture != nullptr ? &texture->Page() : nullptr, nullptr);
    return texture != nullptr ? InterfaceInk::Picture : InterfaceInk::Solid;
}

void WidgetPainter::AddQuad(const TexturedRect& quad, const Color& premultiplied, const Vec4& ink)
{
    const Rect bounds = placement.toScreen.TransformRect(quad.area);
    if (!bounds.Overlaps(placement.clip))
        return;
    if (Encloses(placement.clip, bounds.Intersection(list.View())))
    {
        list.AddQuad(placement.toScreen, quad, premultiplied, ink);
        return;
    }
    const auto corner = [&](float x, float y) {
        return Vertex{placement.toScreen.TransformPoint(quad.area.PointAt({x, y})), quad.uv.PointAt({x, y}),
                      premultiplied, ink};
    };
    // The two triangles share the diagonal from the first corner to the third, and both keep the
    // same winding.
    AddClipped(corner(0.0f, 0.0f), corner(1.0f, 0.0f), corner(1.0f, 1.0f));
    AddClipped(corner(1.0f, 1.0f), corner(0.0f, 1.0f), corner(0.0f, 0.0f));
}

void WidgetPainter::AddClipped(const Vertex& a, const Vertex& b, const Vertex& c)
{
    // Cutting a triangle by a rectangle leaves a convex shape, so a fan from its first corner
    // fills it. Five corners give three triangles and nine indices: 0 1 2, 0 2 3 and 0 3 4. With
    // fewer than three corners nothing is left to draw.
    const ClippedPolygon polygon(a, b, c, placement.clip);
    const std::span<const Vertex> corners = polygon.Corners();
    if (corners.size() < 3)
        return;

    const DrawList::MeshSpace space = list.AddMesh(corners.size(), 3 * (corners.size() - 2));
    std::ranges::copy(corners, space.vertices.begin());
    auto index = space.indices.begin();
    for (uint32_t corner = 2; corner < corners.size(); ++corner)
    {
        for (const uint32_t offset : {0u, corner - 1, corner})
            *index++ = space.firstVertex + offset;
    }
}

} // namespace Keepstone
