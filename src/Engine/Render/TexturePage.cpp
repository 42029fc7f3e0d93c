/*
 * Keeps a page in one of three forms: PNG bytes from Load, raw pixels from a bitmap, or a draw
 * list for a camera. The header gives the size in each case, and Pixels produces a bitmap on
 * demand.
 */
#include "Engine/Render/TexturePage.h"

#include "Engine/Base/Log.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Resources/Resources.h"

namespace Keepstone
{

void RequirePageFile(std::string_view page)
{
    if (!Resources::Get().ReadBytes(page, TexturePage::Extension))
        throw ContentError(fmt::format("its page {}{} is missing", page, TexturePage::Extension));
}

Asset<TexturePage> TexturePage::Load(std::string_view path, std::string bytes)
{
    const auto [size, format] = Bitmap::InspectPng(bytes);
    // This bitmap carries only size and format; the encoded bytes follow in `png`.
    auto page = std::make_shared<TexturePage>(Bitmap{size, format});
    page->path = path;
    page->png = std::move(bytes);
    return page;
}

TexturePage::TexturePage(Bitmap bitmap) : header{bitmap.size, bitmap.format}, rawPixels(std::move(bitmap.pixels)) {}

TexturePage::TexturePage(Vec2i pixelSize) : header{pixelSize}, drawing(std::make_unique<DrawList>()) {}

// Defined here because the unique_ptr needs the complete DrawList to delete it.
TexturePage::~TexturePage() = default;

Bitmap TexturePage::Pixels() const
{
    try
    {
        // Nothing is cached, so each call decodes or copies again.
        Bitmap bitmap = png.empty() ? Bitmap{header.size, header.format, rawPixels} : Bitmap::DecodePng(png);
        bitmap.PremultiplyAlpha();
        return bitmap;
    }
    catch (const ContentError& error)
    {
        Log::Error("[Resources] {}{}: {}", path, Extension, error.what());
        return {{1, 1}, PixelFormat::Rgba, {0, 0, 0, 0}};
    }
}

DrawList& TexturePage::BeginDrawing()
{
    // Needs a page made from a size, since the other constructor leaves `drawing` null.
    ++drawingVersion;
    drawing->Clear();
    return *drawing;
}

} // namespace Keepstone
