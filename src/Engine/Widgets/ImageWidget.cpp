/*
 * Builds the quads of an image: a plain one without a sprite, a single picture, or nine parts
 * whose corners keep their size. FillMesh picks the case and goes by ShownSprite, as MainTexture
 * does, so an override wins in both, while PreferredLength measures the sprite itself. Source
 * parts are in sprite pixels and targets in canvas units, and UnitsPerPixel converts the borders
 * from one to the other. CutAxis divides both in the same way, so part and target share a column
 * and row.
 */
#include "Engine/Widgets/ImageWidget.h"

#include "Engine/Render/Sprite.h"

namespace Keepstone
{
namespace
{

constexpr float CanvasPixelsPerUnit = 100.0f;
constexpr float SmallestMultiplier = 0.01f;
constexpr float ThinnestPart = 1.0f / 64.0f; ///< In pixels.

/// The four lines that cut one axis into a border, the middle and a border.
using Cuts = std::array<float, 4>;

// Borders that do not fit shrink by one factor and leave an empty middle: 6 and 6 on a length of 8
// become 4 and 4. The test also avoids dividing by zero when length and borders are both 0.
Cuts CutAxis(float start, float length, float firstBorder, float lastBorder)
{
    const float borders = firstBorder + lastBorder;
    const float shrink = borders > length ? length / borders : 1.0f;
    return {start, start + firstBorder * shrink, start + length - lastBorder * shrink, start + length};
}

Rect CellOf(const Cuts& columns, const Cuts& rows, size_t column, size_t row)
{
    return Rect::FromMinMax({columns[column], rows[row]}, {columns[column + 1], rows[row + 1]});
}

void AddPart(WidgetMesh& mesh, const Sprite& sprite, const Rect& part, const Rect& target, const Color& color)
{
    if (const TexturedRect quad = sprite.Stretch(part, target); !quad.area.IsEmpty())
        mesh.AddQuad(quad.area, color, quad.uv);
}

} // namespace

void ImageWidget::SetSliced(const Asset<Sprite>& newSprite, float multiplier)
{
    SetSprite(newSprite);
    SetKind(ImageKind::Sliced);
    SetPixelsPerUnitMultiplier(multiplier);
}

const Texture* ImageWidget::MainTexture() const
{
    const Sprite* shown = ShownSprite();
    return shown != nullptr ? shown->GetTexture().get() : nullptr;
}

float ImageWidget::PreferredLength(Axis axis)
{
    if (!sprite)
        return 0.0f;
    // A sliced image asks for its two borders alone, the least length at which CutAxis does not
    // shrink them. The first borders are in x and y of the vector, the last ones in z and w, hence
    // the step of 2.
    if (kind == ImageKind::Sliced)
        return (sprite->Border()[axis] + sprite->Border()[axis + 2]) * UnitsPerPixel(*sprite);
    return sprite->PixelSize()[axis] * CanvasPixelsPerUnit / sprite->PixelsPerUnit();
}

void ImageWidget::FillMesh(WidgetMesh& mesh)
{
    const Sprite* shown = ShownSprite();
    if (PixelAdjustedRect().IsEmpty())
        return;
    if (shown != nullptr && kind == ImageKind::Sliced)
    {
        AddSlices(mesh, *shown);
        return;
    }

    const Rect area = shown != nullptr ? PictureArea(*shown) : PixelAdjustedRect();
    if (shown != nullptr)
        AddPart(mesh, *shown, Rect::FromMinMax({}, shown->PixelSize()), area, GetColor());
    else
        mesh.AddQuad(area, GetColor());
}

Rect ImageWidget::PictureArea(const Sprite& shown) const
{
    const Rect& area = PixelAdjustedRect();
    if (!preserveAspect)
        return area;
    // The smaller ratio keeps the whole picture inside: 200 x 100 pixels in a 100 x 100 area give
    // 0.5 and 1, so it is drawn at 100 x 50. The pivot then divides the 50 units left over.
    const Vec2 ratio = area.Size() / shown.PixelSize();
    const Vec2 size = shown.PixelSize() * std::min(ratio.x, ratio.y);
    const Vec2 min = area.Min() + (area.Size() - size) * GetRect().pivot;
    return Rect::FromMinMax(min, min + size);
}

void ImageWidget::AddSlices(WidgetMesh& mesh, const Sprite& shown) const
{
    const Rect& area = PixelAdjustedRect();
    const Vec4& pixels = shown.Border();
    const Vec4 units = pixels * UnitsPerPixel(shown);
    const Cuts sourceColumns = CutAxis(0.0f, shown.PixelSize().x, pixels.x, pixels.z);
    const Cuts sourceRows = CutAxis(0.0f, shown.PixelSize().y, pixels.y, pixels.w);
    const Cuts columns = CutAxis(area.x, area.width, units.x, units.z);
    const Cuts rows = CutAxis(area.y, area.height, units.y, units.w);

    for (size_t row = 0; row < 3; ++row)
    {
        for (size_t column = 0; column < 3; ++column)
        {
            // A middle of no width still has a colour to stretch: the line where the borders meet.
            Rect part = CellOf(sourceColumns, sourceRows, column, row);
            part.width = std::max(part.width, ThinnestPart);
            part.height = std::max(part.height, ThinnestPart);
            AddPart(mesh, shown, part, CellOf(columns, rows, column, row), GetColor());
        }
    }
}

float ImageWidget::UnitsPerPixel(const Sprite& shown) const
{
    // A larger multiplier makes borders thinner: at 100 pixels per unit, a multiplier of 2 turns 6
    // pixels into 3 units. The lower limit keeps a multiplier of zero or less from dividing by
    // zero or turning the borders inside out.
    return CanvasPixelsPerUnit / (shown.PixelsPerUnit() * std::max(pixelsPerUnitMultiplier, SmallestMultiplier));
}

void ImageWidget::Describe(Fields& fields)
{
    WidgetGraphic::Describe(fields);
    fields("sprite", sprite);
    fields("kind", kind);
    fields("preserveAspect", preserveAspect);
    fields("pixelsPerUnitMultiplier", pixelsPerUnitMultiplier);
}

} // namespace Keepstone
