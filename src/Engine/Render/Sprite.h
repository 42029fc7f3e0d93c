// A rectangle of a texture with a pivot and a size in the world.
#pragma once

#include "Engine/Render/Texture.h"

namespace Keepstone
{

class Sprite
{
public:
    static constexpr std::string_view Extension = Texture::Extension;
    static Asset<Sprite> Load(std::string_view path, const std::string& bytes);

    /// The rectangle is in the texture's pixels from the bottom left, and the pivot a fraction of it.
    static Asset<Sprite> Create(Asset<Texture> texture, const Rect& pixels, const SpriteLayout& layout,
                                std::string name = {})
    {
        return std::make_shared<Sprite>(std::move(texture), pixels, layout, std::move(name));
    }

    Sprite(Asset<Texture> source, const Rect& pixels, const SpriteLayout& spriteLayout, std::string spriteName);

    const std::string& Name() const { return name; }
    const Asset<Texture>& GetTexture() const { return texture; }
    const TexturePage& Page() const { return texture->Page(); }

    /// The logical rectangle in the texture, transparent margins included.
    const Rect& PixelRect() const { return rect; }
    Vec2 PixelSize() const { return rect.Size(); }
    Vec2 Pivot() const { return layout.pivot; }
    float PixelsPerUnit() const { return layout.pixelsPerUnit; }
    const Vec4& Border() const { return layout.border; }

    /// The logical rectangle in world units, around the pivot.
    const Rect& Bounds() const { return bounds; }

    /// The visible part in world units, around the pivot: what is drawn.
    const TexturedRect& Quad() const { return quad; }

    /// Stretches a part of the sprite, in its own pixels, over a target and returns the visible piece of that.
    TexturedRect Stretch(const Rect& part, const Rect& target) const;
    TexturedRect Stretch(const Rect& target) const { return Stretch(Rect::FromMinMax({}, rect.Size()), target); }

    /// The page coordinates at a fraction of the visible part, for lines and meshes.
    Vec2 UvAt(Vec2 fraction) const { return quad.uv.PointAt(fraction); }

private:
    TexturedRect quad;
    Asset<Texture> texture;
    Rect rect;
    Rect bounds;
    SpriteLayout layout;
    std::string name;
};

} // namespace Keepstone
