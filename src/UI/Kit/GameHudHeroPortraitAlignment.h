// Brings the differently drawn heroes to one size and height on a code-built card.
#pragma once

#include "Core/Data/HeroTypes.h"
#include "Engine/Widgets/WidgetRect.h"

namespace Keepstone
{

class ImageWidget;

/// Remembers where a portrait was first placed, so that showing one hero after another does not walk it away.
class GameHudHeroPortraitAlignment final : public Widget
{
public:
    /// The offset is upwards, as a fraction of the portrait's height.
    void Apply(float normalizedOffset);

private:
    std::optional<Vec2> baseAnchoredPosition;
};

void ApplyHeroPortraitScale(ImageWidget& portrait, HeroType heroType);

} // namespace Keepstone
