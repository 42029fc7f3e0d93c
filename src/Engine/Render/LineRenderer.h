// Draws a strip along a list of points. Its width is in world units, whatever the object's scale.
#pragma once

#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"

namespace Keepstone
{

class LineRenderer final : public Renderer
{
public:
    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    bool loop = false;

    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;

    /// Further factors of the width, spread evenly from the start to the end; empty for none.
    std::vector<float> widthCurve;

    Color startColor;
    Color endColor;

    /// Stretched along the line, its x from start to end. None draws a solid line.
    Asset<Sprite> sprite;

    bool IsVisibleIn(const Rect& view) const override;
    void Draw(DrawList& list) const override;
    void Describe(Fields& fields) override;

private:
    /// Wraps around for a loop and stays at the ends otherwise.
    Vec2 WorldPoint(ptrdiff_t index) const;
    float WidthAt(float fraction) const;
};

} // namespace Keepstone
