// How each hero's battle sprite is sized and moved so that the figure fills a square portrait viewport.
#pragma once

#include "Core/Data/HeroTypes.h"
#include "Engine/Base/Math.h"

#include <optional>

namespace Keepstone
{

class ImageWidget;

namespace DeploymentPortraitLayout
{

/// The width of the viewport that the entries are authored for.
inline constexpr float SourceViewportSize = 80.0f;

struct Entry
{
    HeroType Type;
    float ImageSize; ///< The image is square.
    Vec2 Offset;     ///< From the viewport's centre.
};

std::optional<Entry> TryGet(HeroType type);

/// Shows the hero's sprite in the image and fits it to the image's parent.
/// Throws std::out_of_range for a hero without an entry, and std::invalid_argument when the parent is no rect.
void Apply(ImageWidget& portrait, HeroType type);

} // namespace DeploymentPortraitLayout
} // namespace Keepstone
