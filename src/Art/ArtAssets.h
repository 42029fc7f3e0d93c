// Pictures by art name: the resources under "Art/". A missing one is none, and the caller falls back.
#pragma once

#include "Core/Data/EnemyType.h"
#include "Core/Data/HeroTypes.h"
#include "Engine/Render/Sprite.h"

#include <string_view>

namespace Keepstone::ArtAssets
{

inline constexpr float PixelsPerUnit = 200.0f;

/// How a missing name is told: at every lookup, or only at the first since ForgetWarnings, for a caller that looks its
/// art up at every hit or every spawn and would otherwise say the same thousands of times in a run.
enum class Misses
{
    WarnEachTime,
    WarnOnce,
};

/// The whole texture as a sprite with a centre pivot, made once. Warns at every lookup of a missing name.
Asset<Sprite> GetSprite(std::string_view name, Misses misses = Misses::WarnEachTime);

/// Silent when it is missing.
Asset<Texture> GetTexture(std::string_view name);

/// The sprite with its authored pivot and size, or else GetSprite.
Asset<Sprite> GetImportedSprite(std::string_view name, Misses misses = Misses::WarnEachTime);

/// The type's first animation frame, or else the still picture of its family. Support goblins have no such picture.
Asset<Sprite> GetHeroSprite(HeroType type);
Asset<Sprite> GetEnemySprite(EnemyType type);

/// Makes the first lookup of each missing name with Misses::WarnOnce warn again. Done before the first scene.
void ForgetWarnings();

} // namespace Keepstone::ArtAssets
