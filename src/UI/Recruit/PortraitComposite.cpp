/*
 * Builds the material for one card's window by working out where two pictures lie and handing the
 * shader the numbers. Create checks the shader and the hero's composition first, then computes a
 * covering box for the landscape and a body-aligned box for the portrait, both in the mask's
 * pixels with y down. Placement turns each box into fractions of the mask, while SpriteUV supplies
 * where each sprite sits on its texture page.
 */
#include "UI/Recruit/PortraitComposite.h"

namespace Keepstone::PortraitComposite
{
namespace
{

/// The smallest box of the picture's shape that covers the window, centred on it.
Rect CoveringBox(const Rect& window, Vec2 picture)
{
    // The larger ratio wins, so neither side falls short. A 200 by 100 picture in a 100 by 100
    // window gives ratios 0.5 and 1, so it keeps its size and overhangs by 50 on the left and
    // right.
    const Vec2 ratio = window.Size() / picture;
    return Rect::FromCenter(window.Center(), picture * std::max(ratio.x, ratio.y));
}

Rect PortraitBox(const Rect& window, const RecruitF1Visuals::HeroVisual& hero,
                 const RecruitF1Visuals::Composition& composition)
{
    const Rect& body = hero.AlphaBounds;
    // The zoom comes from the opaque body, not the whole picture, so empty margins don't shrink
    // the hero. With a window 400 high, a share of 0.5 and a body of 800 pixels, the zoom is 0.25.
    const float zoom = window.height * composition.BodyHeightOverWindow / body.height;
    const Vec2 crown = window.PointAt({composition.CenterXOverWindow, composition.TopInsetOverWindow});
    // Steps back from the crown's place in the window to the picture's own corner, so the middle
    // of the body's top edge lands exactly on the crown.
    const Vec2 corner = crown - body.PointAt({0.5f, 0.0f}) * zoom;
    return Rect::FromMinMax(corner, corner + hero.Portrait->PixelSize() * zoom);
}

/// From the mask's pixels, y down, to a scale and an offset in fractions of the mask, y up.
Vec4 Placement(const Rect& box, Vec2 mask)
{
    // The bottom edge becomes the offset because y flips. In a mask 200 high, a box whose lower
    // edge is at 150 gets an offset of 1 - 0.75 = 0.25.
    return {box.width / mask.x, box.height / mask.y, box.x / mask.x, 1.0f - box.YMax() / mask.y};
}

} // namespace

Vec4 SpriteUV(const Sprite& sprite)
{
    const Vec2 first = sprite.GetTexture()->UvAt(sprite.PixelRect().Min());
    const Vec2 last = sprite.GetTexture()->UvAt(sprite.PixelRect().Max());
    return {last - first, first};
}

Asset<Material> Create(const RecruitF1Visuals& visuals, RecruitCardMode mode, const RecruitF1Visuals::HeroVisual& hero)
{
    const std::string key = RecruitCardKey(mode, hero.HeroType);
    const auto material = std::make_shared<Material>();
    material->name = "RecruitF1_" + key;
    material->shader = visuals.PortraitShader ? visuals.PortraitShader : Shader::Find(ShaderName);
    if (!material->shader)
        throw ContentError("Recruit portrait shader is missing.");
    const RecruitF1Visuals::Composition& composition = hero.Compositions.For(mode);
    if (composition.BodyHeightOverWindow <= 0.0f)
        throw ContentError("Invalid recruit portrait composition: " + key);

    const RecruitF1Visuals::StateVisual& state = visuals.States.For(mode);
    // Left in mask pixels and not passed through Scaled, because Placement divides by the mask's
    // pixel size.
    const Rect& window = state.PortraitBounds;
    const Vec2 maskSize = state.Mask->PixelSize();
    material->SetTexture("_MaskTex", state.Mask->GetTexture());
    material->SetTexture("_VelmoorTex", visuals.Velmoor->GetTexture());
    material->SetTexture("_PortraitTex", hero.Portrait->GetTexture());

    auto& properties = material->properties;
    properties.SetFloat("_GroupMode", 1.0f);
    properties.SetVector("_MaskScaleOffset", SpriteUV(*state.Mask));
    properties.SetVector("_VelmoorUV", SpriteUV(*visuals.Velmoor));
    properties.SetVector("_PortraitUV", SpriteUV(*hero.Portrait));
    properties.SetVector("_VelmoorRect", Placement(CoveringBox(window, visuals.Velmoor->PixelSize()), maskSize));
    properties.SetVector("_PortraitRect", Placement(PortraitBox(window, hero, composition), maskSize));
    return material;
}

} // namespace Keepstone::PortraitComposite
