// Draws one sprite with its pivot at the object's origin.
#pragma once

#include "Engine/Base/Affine.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"

namespace Keepstone
{

class SpriteRenderer final : public Renderer
{
public:
    Asset<Sprite> sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;

    /// Around the sprite's logical rectangle; a point at the object without a sprite.
    Rect WorldBounds() const;

    bool IsVisibleIn(const Rect& view) const override;
    void Draw(DrawList& list) const override;
    void Describe(Fields& fields) override;

private:
    Affine SpriteToWorld() const;
};

} // namespace Keepstone
