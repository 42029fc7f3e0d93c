/*
 * Apply picks a style by hero type, stores the renderer's material and builds a private copy of
 * the outline material. Refresh writes the limited fields into that copy and puts it on the sprite
 * while the component is active and enabled; Restore puts the stored material back.
 */
#include "VFX/Units/DetailedHeroOutline.h"

#include "Engine/Base/Log.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Heroes/HeroUnit.h"

namespace Keepstone
{
namespace
{

struct OutlineStyle
{
    HeroType type;
    float strength;
    Color tint;
};

constexpr std::array<OutlineStyle, 2> Styles{{
    {HeroType::RicochetArcher, 0.85f, {0.34f, 0.25f, 0.17f, 1.0f}},
    {HeroType::IceMage, 0.72f, {0.20f, 0.28f, 0.40f, 1.0f}},
}};

constexpr float MinMinificationSpan = 0.01f;
constexpr float MaxEdgeRadius = 3.0f;
constexpr float MinDarkThreshold = 0.08f;
constexpr float MaxDarkThreshold = 0.5f;

Asset<Material> LoadOutlineMaterial()
{
    Asset<Material> material = LoadAsset<Material>(DetailedHeroOutline::MaterialPath);
    if (material && material->shader)
        return material;
    Log::Warning("[Hero Outline] Missing/unsupported optional outline material; keep original sprite.");
    return nullptr;
}

} // namespace

void DetailedHeroOutline::Apply(HeroUnit& hero, SpriteRenderer& renderer, HeroType type)
{
    // Must come before the renderer's material is read below: disabling restores the old material,
    // and without that the previous outline copy would be stored as the original. It also clears
    // the outline when the new type has no style.
    if (auto* previous = hero.Object().Get<DetailedHeroOutline>())
        previous->SetEnabled(false);

    const auto* const style = std::ranges::find(Styles, type, &OutlineStyle::type);
    const Asset<Material> material = style != Styles.end() ? LoadOutlineMaterial() : nullptr;
    if (!material)
        return;

    DetailedHeroOutline& outline = hero.Object().GetOrAdd<DetailedHeroOutline>();
    outline.view = renderer;
    outline.original = renderer.material;
    // A copy, because Refresh writes properties that would otherwise change the loaded material
    // itself.
    outline.owned = std::make_shared<Material>(*material);
    outline.owned->name = fmt::format("Outline_{}", ToString(type));
    outline.strength = style->strength;
    outline.outlineTint = style->tint;
    outline.SetEnabled(true);
    // Called outright, since OnEnable may have run on adding, when owned was still empty and
    // Refresh returned early.
    outline.Refresh();
}

void DetailedHeroOutline::Refresh()
{
    if (!owned || !view)
        return;
    auto& properties = owned->properties;
    properties.SetFloat("_OutlineStrength", Clamp01(strength));
    properties.SetFloat("_StartMinification", std::max(startMinification, 1.0f));
    // Keeps the end above startMinification: with a start of 1.15, a full value of 1 becomes 1.16.
    properties.SetFloat("_FullMinification", std::max(fullMinification, startMinification + MinMinificationSpan));
    properties.SetFloat("_EdgeRadius", Clamp(edgeRadius, 1.0f, MaxEdgeRadius));
    properties.SetFloat("_DarkThreshold", Clamp(darkThreshold, MinDarkThreshold, MaxDarkThreshold));
    properties.SetColor("_OutlineTint", outlineTint);
    if (IsActiveAndEnabled())
        view->material = owned;
}

void DetailedHeroOutline::Restore() const
{
    // A material that other code has set in the meantime is left alone.
    if (view && view->material == owned)
        view->material = original;
}

} // namespace Keepstone
