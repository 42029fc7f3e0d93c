/*
 * Opens one face of a font file with FreeType and turns single characters into signed-distance
 * rasters with their metrics. The constructor sets the pixel size and the spread once, and Render
 * relies on both. FreeType renders into the face's one glyph slot, so Render copies metrics and
 * pixels out before another character is loaded.
 */
#include "Fonts/Typeface.h"

#include "Pipeline/BakeError.h"

#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>

namespace Keepstone
{
namespace
{
/// The advance comes in the font's own units, in which a Han character is exactly one em wide.
constexpr FT_Int32 LoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_RENDER | FT_LOAD_LINEAR_DESIGN;

// Rows are found through the pitch, because FreeType may store a row in more bytes than the glyph
// is wide.
Raster CopyField(const FT_Bitmap& source)
{
    Raster field(static_cast<int>(source.width), static_cast<int>(source.rows));
    for (int y = 0; y < field.height; ++y)
    {
        for (int x = 0; x < field.width; ++x)
            field.At(x, y) = {255, 255, 255, source.buffer[y * source.pitch + x]};
    }
    return field;
}
} // namespace

void Typeface::Closer::operator()(FT_LibraryRec_* library) const
{
    FT_Done_FreeType(library);
}

void Typeface::Closer::operator()(FT_FaceRec_* face) const
{
    FT_Done_Face(face);
}

Typeface::Typeface(const TypefaceSettings& settings)
{
    FT_Library newLibrary = nullptr;
    if (FT_Init_FreeType(&newLibrary) != 0)
        throw BakeError("FreeType does not start");
    library.reset(newLibrary);

    FT_Face newFace = nullptr;
    if (FT_New_Face(newLibrary, settings.file.c_str(), settings.face, &newFace) != 0)
        throw BakeError("cannot open face {} of {}", settings.face, settings.file);
    // Members are destroyed in reverse order, so the face is closed before the library that owns
    // it, also when a check below throws.
    face.reset(newFace);

    // A width of 0 tells FreeType to use the height for both directions.
    if (FT_Set_Pixel_Sizes(newFace, 0, static_cast<FT_UInt>(settings.pixelsPerEm)) != 0 ||
        FT_Property_Set(newLibrary, "bsdf", "spread", &settings.spread) != 0)
        throw BakeError("cannot render at {} pixels with a spread of {}", settings.pixelsPerEm, settings.spread);
}

RenderedGlyph Typeface::Render(char32_t character)
{
    const FT_UInt index = FT_Get_Char_Index(face.get(), character);
    if (index == 0 || FT_Load_Glyph(face.get(), index, LoadFlags) != 0)
        throw BakeError("the font has no glyph for U+{:04X}", static_cast<unsigned>(character));

    FT_GlyphSlot slot = face->glyph;
    RenderedGlyph glyph;
    glyph.character = character;
    // With 1000 units to the em and 64 pixels per em, an advance of 500 units becomes 500 * 64 /
    // 1000 = 32 pixels.
    glyph.advance = static_cast<float>(slot->linearHoriAdvance * face->size->metrics.x_ppem) / face->units_per_EM;
    // A blank such as the space has no pixels to measure, but the text still needs its advance.
    if (slot->bitmap.width == 0 || slot->bitmap.rows == 0)
        return glyph;

    // Distances are taken from the bitmap just rendered: taken from the outline, overlapping strokes leave holes.
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0)
        throw BakeError("cannot render U+{:04X}", static_cast<unsigned>(character));
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.field = CopyField(slot->bitmap);
    return glyph;
}
} // namespace Keepstone
