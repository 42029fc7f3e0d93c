// Puts meshes and text into the screen pass of a draw list. It clips on the processor, so pictures, solid shapes and
// glyphs stay in one batch across masks; only another atlas page or a material starts a new one.
// It needs no widget: set `placement` and draw, as often as you like.
#pragma once

#include "Engine/Text/TextEffects.h"
#include "Engine/Widgets/WidgetMesh.h"
#include "Engine/Widgets/WidgetPlacement.h"

namespace Keepstone
{

class DrawList;
class Material;
class TextLayout;
class Texture;
struct TexturedRect;
struct Vertex;

struct MeshPaint
{
    const Texture* texture = nullptr;
    const Material* material = nullptr;
    Color tint;
    bool silhouette = false; ///< The tint replaces the vertices' colours; their alpha still counts.
    Vec2 offset{};
};

class WidgetPainter
{
public:
    /// The list's current pass must be a screen pass.
    explicit WidgetPainter(DrawList& target) : list(target) {}

    WidgetPlacement placement = WidgetPlacement::OfScreen();
    float canvasScale = 1.0f;
    bool pixelPerfect = false;

    /// When pixel-perfect, nudges the placement so that the edges of its area fall between pixels.
    void SnapToPixels();

    void DrawMesh(const WidgetMesh& mesh, const MeshPaint& paint);

    /// One quad: a piece of the texture's page, or without a texture plain colour.
    void DrawQuad(const TexturedRect& quad, const Texture* texture, const Color& color);

    /// The alpha of `color` also fades colour tags and effects.
    void DrawText(const TextLayout& layout, const Color& color, const TextEffects& effects = {});

private:
    struct GlyphLayer
    {
        Color color;
        float dilation = 0.0f; ///< In ems, as is the offset.
        Vec2 offset{};
        bool takesTagColors = false;
    };

    void DrawGlyphs(const TextLayout& layout, const GlyphLayer& layer);
    Vec4 UsePicture(const Texture* texture);
    void AddQuad(const TexturedRect& quad, const Color& premultiplied, const Vec4& ink);
    void AddClipped(const Vertex& a, const Vertex& b, const Vertex& c);

    DrawList& list;
};

} // namespace Keepstone
