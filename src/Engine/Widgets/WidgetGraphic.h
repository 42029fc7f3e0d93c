// Anything that draws on a canvas; an object has at most one. A graphic keeps its mesh, and fills it again only when
// it was marked dirty or its rectangle or the canvas scale has changed. For a shape of your own, override FillMesh.
#pragma once

#include "Engine/Resources/Fields.h"
#include "Engine/Widgets/WidgetMesh.h"
#include "Engine/Widgets/WidgetRect.h"

namespace Keepstone
{

class Material;
class Texture;
class WidgetPainter;

/// Four copies of the graphic behind it, one towards each corner.
struct GraphicOutline
{
    Color color = Color::Black().WithAlpha(0.5f);
    Vec2 distance{1.0f, -1.0f};

    void Describe(Fields& fields);
};

class WidgetGraphic : public Widget
{
public:
    /// Whether the pointer can hit its rectangle, however transparent it is.
    bool rayCastTarget = true;
    Asset<Material> material; ///< None: drawn plainly, in one batch with its neighbours.
    std::optional<GraphicOutline> outline;
    Color tint; ///< Multiplies the finished mesh. Controls show their state with it.

    const Color& GetColor() const { return color; }
    void SetColor(const Color& newColor);

    void MarkDirty() { dirty = true; }

    /// The mesh for the rectangle as it is now.
    const WidgetMesh& Mesh();

    /// The texture whose page the mesh samples; none for plain colour.
    virtual const Texture* MainTexture() const { return nullptr; }

    /// The length that the graphic asks of a layout.
    virtual float PreferredLength(Axis) { return 0.0f; }

    /// The painter is placed on the graphic's rect.
    virtual void Paint(WidgetPainter& painter);

    void Describe(Fields& fields) override;

protected:
    /// The mesh is empty when this is called.
    virtual void FillMesh(WidgetMesh&) {}

    /// For FillMesh: the rectangle to fill, a whole number of pixels in size on a pixel-perfect canvas.
    const Rect& PixelAdjustedRect() const { return meshArea; }

    /// For FillMesh: pixels per canvas unit; 1 on no canvas.
    float CanvasScale() const { return meshScale; }

    /// Stores a value that the mesh depends on.
    template <typename T>
    void Change(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        MarkDirty();
    }

    /// As Change, but a number within rounding of the stored one leaves it as it is.
    void ChangeNumber(float& field, float value)
    {
        if (!Approximately(field, value))
            Change(field, value);
    }

private:
    const WidgetMesh& MeshFor(const Rect& area, float canvasScale);

    Color color;
    WidgetMesh mesh;
    Rect meshArea;
    float meshScale = 1.0f;
    bool dirty = true;
};

} // namespace Keepstone
