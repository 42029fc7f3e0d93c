// A sprite on a canvas, or a solid quad without one.
#pragma once

#include "Engine/Widgets/WidgetGraphic.h"

namespace Keepstone
{

class Sprite;

enum class ImageKind : uint8_t
{
    Simple,
    Sliced, ///< The sprite's borders keep their size, and shrink only when the rect is too small for them.
};

constexpr auto EnumNames(ImageKind)
{
    return std::to_array<std::string_view>({"Simple", "Sliced"});
}

class ImageWidget final : public WidgetGraphic
{
public:
    const Asset<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(const Asset<Sprite>& newSprite) { Change(sprite, newSprite); }

    /// Shown in place of the sprite while it is set. Controls show their state with it.
    void SetOverrideSprite(const Asset<Sprite>& newSprite) { Change(overrideSprite, newSprite); }

    ImageKind Kind() const { return kind; }
    void SetKind(ImageKind newKind) { Change(kind, newKind); }

    /// Fits the sprite into the rect, towards the pivot. Sliced images always fill their rect.
    void SetPreserveAspect(bool preserve) { Change(preserveAspect, preserve); }

    /// A border is its pixels / (the sprite's pixels per unit / 100 x this multiplier) units wide.
    float PixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float multiplier) { Change(pixelsPerUnitMultiplier, multiplier); }

    /// Sprite, kind and multiplier in one.
    void SetSliced(const Asset<Sprite>& newSprite, float multiplier);

    const Texture* MainTexture() const override;
    float PreferredLength(Axis axis) override;
    void Describe(Fields& fields) override;

private:
    void FillMesh(WidgetMesh& mesh) override;
    const Sprite* ShownSprite() const { return overrideSprite ? overrideSprite.get() : sprite.get(); }
    Rect PictureArea(const Sprite& shown) const;
    void AddSlices(WidgetMesh& mesh, const Sprite& shown) const;
    float UnitsPerPixel(const Sprite& shown) const;

    Asset<Sprite> sprite;
    Asset<Sprite> overrideSprite;
    ImageKind kind = ImageKind::Simple;
    bool preserveAspect = false;
    float pixelsPerUnitMultiplier = 1.0f;
};

} // namespace Keepstone
