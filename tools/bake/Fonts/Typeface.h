// One face of a font file, rendered glyph by glyph as signed distances. Not for use by several threads at once.
#pragma once

#include "Pictures/Raster.h"

#include <memory>

// FreeType's own names.
struct FT_LibraryRec_; // NOLINT(readability-identifier-naming)
struct FT_FaceRec_;    // NOLINT(readability-identifier-naming)

namespace Keepstone
{
struct TypefaceSettings
{
    std::string file;
    int face = 0; ///< The index in a font collection.
    int pixelsPerEm = 0;
    int spread = 0; ///< The distance from the outline, in pixels, at which the field reaches 0 and 255.
};

struct RenderedGlyph
{
    char32_t character = 0;
    float advance = 0.0f; ///< In pixels, as are `left` and `top`.
    int left = 0;         ///< The field's top left corner, right of and above the pen.
    int top = 0;
    Raster field; ///< White, with the distance in alpha: 128 on the outline, more inside. Empty for a blank.
};

class Typeface
{
public:
    /// Throws BakeError if the face cannot be opened.
    explicit Typeface(const TypefaceSettings& settings);

    /// Throws BakeError if the face lacks the character.
    RenderedGlyph Render(char32_t character);

private:
    struct Closer
    {
        void operator()(FT_LibraryRec_* library) const;
        void operator()(FT_FaceRec_* face) const;
    };

    std::unique_ptr<FT_LibraryRec_, Closer> library;
    std::unique_ptr<FT_FaceRec_, Closer> face;
};
} // namespace Keepstone
