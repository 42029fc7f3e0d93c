/*
 * Builds textures from picture records, whose boxes count from the top left, and converts them to
 * pixels from the bottom left. Load checks the record, fetches the page and fills `stored`, which
 * pairs the stored pixel area with its page coordinates; Crop clips requests against that pair.
 */
#include "Engine/Render/Texture.h"

namespace Keepstone
{
namespace
{

/// A baked picture's file. Its boxes count from the top left.
struct PictureRecord
{
    std::string page;
    Vec2i size{};
    Rect content;
    Rect region;
    SpriteLayout layout;
    bool opaque = false;

    void Describe(Fields& fields)
    {
        fields("page", page);
        fields("size", size);
        fields("content", content);
        fields("region", region);
        fields("pivot", layout.pivot);
        fields("pixelsPerUnit", layout.pixelsPerUnit);
        fields("border", layout.border);
        fields("opaque", opaque);
    }
};

} // namespace

Asset<Texture> Texture::Load(std::string_view path, const std::string& bytes)
{
    const auto record = ParseRecord<PictureRecord>(bytes);
    // Later code divides by the content's size and by pixelsPerUnit, so zero must not get through.
    if (record.size.x <= 0 || record.size.y <= 0 || record.content.IsEmpty() || record.layout.pixelsPerUnit <= 0.0f)
        throw ContentError("the picture has no size");
    Asset<TexturePage> page = LoadAsset<TexturePage>(record.page);
    if (!page)
    {
        RequirePageFile(record.page);
        return nullptr;
    }

    const Vec2 pageSize = page->Size();
    const Rect& content = record.content;
    const Rect& region = record.region;
    auto texture = std::make_shared<Texture>(std::string(path.substr(path.rfind('/') + 1)), std::move(page));
    texture->size = record.size;
    // In a picture 100 high, content at y 10 with height 30 ends at 40 from the top, so its bottom
    // edge is at 60. The region's YMax goes in as the minimum, which gives `uv` its negative
    // height.
    texture->stored = {
        {content.x, static_cast<float>(record.size.y) - content.YMax(), content.width, content.height},
        Rect::FromMinMax(Vec2(region.x, region.YMax()) / pageSize, Vec2(region.XMax(), region.y) / pageSize)};
    texture->layout = record.layout;
    texture->opaque = record.opaque;
    return texture;
}

// The initialisers depend on the order of the members: `size` reads `page`, and `stored` calls
// Bounds, which reads `size`.
Texture::Texture(std::string textureName, Asset<TexturePage> wholePage)
    : name(std::move(textureName)),
      page(std::move(wholePage)),
      size(page->Size()),
      stored{Bounds(), {0.0f, 1.0f, 1.0f, -1.0f}}
{
}

TexturedRect Texture::Crop(const Rect& pixels) const
{
    const Rect area = pixels.Intersection(stored.area);
    return {area, Rect::FromMinMax(UvAt(area.Min()), UvAt(area.Max()))};
}

} // namespace Keepstone
