// One image as the graphics device holds it: an atlas page, a glyph page or a camera's picture.
// Its pixels are not decoded until it is first drawn, so a run without a window never pays for them.
#pragma once

#include "Engine/Render/Bitmap.h"
#include "Engine/Resources/Fields.h"

namespace Keepstone
{

class DrawList;

/// For a picture or a font whose page did not load. Throws ContentError when the page's file is not there, since
/// nothing else says so; a damaged page has already said what is wrong with it.
void RequirePageFile(std::string_view page);

class TexturePage final : public Tracked
{
public:
    static constexpr std::string_view Extension = ".png";
    static Asset<TexturePage> Load(std::string_view path, std::string bytes);

    explicit TexturePage(Bitmap bitmap);

    /// An empty page for a camera to draw into.
    explicit TexturePage(Vec2i pixelSize);
    ~TexturePage() override;

    Vec2i Size() const { return header.size; }

    /// With premultiplied alpha. A page that cannot be decoded logs that and is transparent.
    Bitmap Pixels() const;

    /// What a camera last drew here; none for a page of pixels. The device redraws when the version changes.
    const DrawList* Drawing() const { return drawing.get(); }
    uint32_t DrawingVersion() const { return drawingVersion; }
    DrawList& BeginDrawing();

private:
    std::string path;
    Bitmap::Header header;
    std::string png;
    std::vector<uint8_t> rawPixels;
    std::unique_ptr<DrawList> drawing;
    uint32_t drawingVersion = 0;
};

} // namespace Keepstone
