// The material that paints a card's window: the shared landscape with a hero's portrait on top, cut by the card's mask.
// It is drawn on a plain quad of the card's size. The shader reads whole sprites, so the mask, the landscape and the
// portrait must be baked untrimmed.
#pragma once

#include "Engine/Render/Material.h"
#include "UI/Recruit/RecruitF1Visuals.h"

namespace Keepstone::PortraitComposite
{

inline constexpr std::string_view ShaderName = "UI/VelmoorSentrel/RecruitPortrait";

/// The scale (x, y) and offset (z, w) that take a fraction of the sprite, from its bottom left, to page coordinates.
Vec4 SpriteUV(const Sprite& sprite);

/// The landscape and the mode's state must be complete. Throws ContentError without a shader, and for a composition
/// that has no height.
Asset<Material> Create(const RecruitF1Visuals& visuals, RecruitCardMode mode, const RecruitF1Visuals::HeroVisual& hero);

} // namespace Keepstone::PortraitComposite
