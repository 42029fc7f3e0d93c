// A picture with its logical size. Only its visible part is stored, somewhere on a page and at any density, but
// everything here is measured in logical pixels from the bottom left, as if it were a file of its own.
#pragma once

#include "Engine/Render/TexturePage.h"
#include "Engine/Resources/Resources.h"

namespace Keepstone
{

/// A rectangle and the page coordinates that it shows. `uv` runs from the bottom left corner's to the top right
/// corner's, so its height is negative: pages are stored from the top.
struct TexturedRect
{
    Rect area;
    Rect uv;
};

/// How a picture was authored to be used as a sprite.
struct SpriteLayout
{
    Vec2 pivot{0.5f, 0.5f}; ///< A fraction of the size, from the bottom left.
    float pixelsPerUnit = 100.0f;
    Vec4 border{}; ///< Nine-slice borders in pixels: left, bottom, right, top.
};

class Texture
{
public:
    static constexpr std::string_view Extension = ".picture";
    static Asset<Texture> Load(std::string_view path, const std::string& bytes);

    /// The whole of a page.
    Texture(std::string textureName, Asset<TexturePage> wholePage);

    const std::string& Name() const { return name; }
    int Width() const { return size.x; }
    int Height() const { return size.y; }
    Rect Bounds() const { return Rect::FromMinMax({}, size); }
    const TexturePage& Page() const { return *page; }
    const SpriteLayout& AuthoredLayout() const { return layout; }

    /// True when no pixel lets anything through.
    bool IsOpaque() const { return opaque; }

    /// The page coordinates of a pixel. Outside the stored part they lead to other pictures.
    Vec2 UvAt(Vec2 pixel) const { return stored.uv.PointAt((pixel - stored.area.Min()) / stored.area.Size()); }

    /// The stored part of a rectangle of pixels; its area is empty when all of that is transparent.
    TexturedRect Crop(const Rect& pixels) const;

private:
    std::string name;
    Asset<TexturePage> page;
    Vec2i size;
    TexturedRect stored;
    SpriteLayout layout;
    bool opaque = false;
};

/// A texture that a camera draws into.
class RenderTexture final : public Texture
{
public:
    RenderTexture(std::string textureName, Vec2i pixelSize)
        : RenderTexture(std::move(textureName), std::make_shared<TexturePage>(pixelSize))
    {
    }

    DrawList& BeginDrawing() { return target->BeginDrawing(); }

private:
    RenderTexture(std::string textureName, const std::shared_ptr<TexturePage>& targetPage)
        : Texture(std::move(textureName), targetPage), target(targetPage.get())
    {
    }

    TexturePage* target;
};

} // namespace Keepstone
