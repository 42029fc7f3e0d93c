/*
 * Turns a rectangle of texture pixels into quads ready to draw. The constructor works out the
 * world bounds and the visible quad once, and Stretch maps a part of the sprite onto a target
 * through Texture::Crop.
 */
#include "Engine/Render/Sprite.h"

namespace Keepstone
{

Asset<Sprite> Sprite::Load(std::string_view path, const std::string&)
{
    const Asset<Texture> texture = LoadAsset<Texture>(path);
    return texture ? Create(texture, texture->Bounds(), texture->AuthoredLayout(), texture->Name()) : nullptr;
}

Sprite::Sprite(Asset<Texture> source, const Rect& pixels, const SpriteLayout& spriteLayout, std::string spriteName)
    : texture(std::move(source)), rect(pixels), layout(spriteLayout), name(std::move(spriteName))
{
    // A sprite of 200 by 100 pixels at 100 per unit with pivot (0.5, 0) measures 2 by 1 and spans
    // x from -1 to 1 and y from 0 to 1.
    const Vec2 size = rect.Size() / layout.pixelsPerUnit;
    bounds = {-layout.pivot.x * size.x, -layout.pivot.y * size.y, size.x, size.y};
    quad = Stretch(bounds);
}

TexturedRect Sprite::Stretch(const Rect& part, const Rect& target) const
{
    const Rect pixels{rect.x + part.x, rect.y + part.y, part.width, part.height};
    const TexturedRect visible = texture->Crop(pixels);
    if (visible.area.IsEmpty())
        return {};
    if (visible.area == pixels) // Exactly the target, so that neighbours meet without a crack.
        return {target, visible.uv};

    // Trimmed margins shrink the target in proportion: if only the right half of the part is
    // stored, only the right half of the target is returned.
    const auto toTarget = [&](Vec2 pixel) { return target.PointAt((pixel - pixels.Min()) / pixels.Size()); };
    return {Rect::FromMinMax(toTarget(visible.area.Min()), toTarget(visible.area.Max())), visible.uv};
}

} // namespace Keepstone
