// Pictures by art name: the resources under "Art/". A missing one is none, and the caller falls back.
#pragma once

#include "Core/Data/EnemyType.h"
#include "Core/Data/HeroTypes.h"
#include "Engine/Render/Sprite.h"

#include <string_view>

namespace Keepstone::ArtAssets
{

inline constexpr float PixelsPerUnit = 200.0f;

/// The whole texture as a sprite with a centre pivot, made once. Warns at every lookup of a missing name.
Asset<Sprite> GetSprite(std::string_view name);

/// Silent when it is missing.
Asset<Texture> GetTexture(std::string_view name);

/// The sprite with its authored pivot and size, or else GetSprite.
Asset<Sprite> GetImportedSprite(std::string_view name);

/// The type's first animation frame, or else the still picture of its family. Support goblins have no such picture.
Asset<Sprite> GetHeroSprite(HeroType type);
Asset<Sprite> GetEnemySprite(EnemyType type);

} // namespace Keepstone::ArtAssets
