// The walk frames of the iron-thorn beast, the mini-boss. They are cut from three textures, as a manifest
// describes, the first time that they are asked for.
#pragma once

#include <string_view>

namespace Keepstone
{

struct EnemyAnimationSet;

namespace RerovivavAnimation
{

/// The beast's static sprite, and the folder of its walking assets.
inline constexpr std::string_view StaticResourcePath = "Art/RerovivavBrute";
/// The height of the figure, in its own units.
inline constexpr float VisualTop = 3.0f;

/// Null when the assets are missing or invalid, which is reported once and never tried again.
const EnemyAnimationSet* TryGet();

/// Drops the frames and allows another attempt.
void ResetCache();

} // namespace RerovivavAnimation
} // namespace Keepstone
