// A whole, untrimmed texture on a canvas, such as one that a camera has drawn into.
#pragma once

#include "Engine/Render/Texture.h"
#include "Engine/Widgets/WidgetGraphic.h"

namespace Keepstone
{

class TextureWidget final : public WidgetGraphic
{
public:
    void SetTexture(const Asset<Texture>& newTexture) { Change(texture, newTexture); }

    const Texture* MainTexture() const override { return texture.get(); }

private:
    void FillMesh(WidgetMesh& mesh) override
    {
        const TexturedRect whole = texture ? texture->Crop(texture->Bounds()) : TexturedRect{};
        mesh.AddQuad(PixelAdjustedRect(), GetColor(), whole.uv);
    }

    Asset<Texture> texture;
};

} // namespace Keepstone
