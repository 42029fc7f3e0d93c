// Keeps the linework of the two most finely drawn heroes from washing out when they are drawn small.
// While it is enabled the hero's sprite shows a private copy of the outline material; disabling it brings back the old.
#pragma once

#include "Core/Data/HeroTypes.h"
#include "Engine/Resources/Fields.h"
#include "Engine/Scene/Component.h"

namespace Keepstone
{

class HeroUnit;
class Material;
class SpriteRenderer;

class DetailedHeroOutline final : public Component
{
public:
    static constexpr std::string_view MaterialPath = "Rendering/AdaptiveHeroOutline";

    /// 0 keeps original linework. Does not change sprite alpha.
    float strength = 0.8f;
    /// Stored pixels per screen pixel at which the outline begins, and at which it is complete.
    float startMinification = 1.15f;
    float fullMinification = 4.0f;
    /// How far to look for linework, in stored pixels.
    float edgeRadius = 1.8f;
    /// Anything darker is linework.
    float darkThreshold = 0.28f;
    Color outlineTint{0.34f, 0.25f, 0.17f, 1.0f};

    /// Outlines a hero of a type that needs it, and takes the outline off any other.
    static void Apply(HeroUnit& hero, SpriteRenderer& renderer, HeroType type);

    /// Hands the fields, within their limits, to the material.
    void Refresh();

    const Asset<Material>& OriginalMaterial() const { return original; }
    const Material* EffectMaterial() const { return owned.get(); }

private:
    void OnEnable() override { Refresh(); }
    void OnDisable() override { Restore(); }

    void Restore() const;

    Handle<SpriteRenderer> view;
    Asset<Material> original;
    std::shared_ptr<Material> owned;
};

} // namespace Keepstone
