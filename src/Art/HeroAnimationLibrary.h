// The idle and attack frames of each hero type, and the numbers that bring differently drawn heroes to one size.
#pragma once

#include "Core/Data/HeroTypes.h"
#include "Engine/Render/Sprite.h"

#include <string_view>
#include <vector>

namespace Keepstone
{

struct HeroAnimationSet
{
    HeroType heroType = HeroType::PhantomArcher;
    bool spriteFacesRight = true;
    int attackEffectFrameIndex = 0; ///< The attack frame at which the hit is released.

    /// A frame whose picture is missing is none, and still counts for the timing.
    std::vector<Asset<Sprite>> idleFrames;
    std::vector<Asset<Sprite>> attackFrames;

    bool IsValid() const { return !idleFrames.empty() && !attackFrames.empty(); }

    void Describe(Fields& fields);
};

struct HeroAnimationLibrary
{
    static constexpr std::string_view ResourcePath = "Art/HeroAnimationLibrary";

    std::vector<HeroAnimationSet> heroes;

    /// The first valid set of the type, or null. It lives as long as the loaded resources.
    static const HeroAnimationSet* TryGet(HeroType heroType);

    static float GetVisualScale(HeroType heroType);
    static float GetVisualGroundOffset(HeroType heroType); ///< In world units.
    static float GetCardPortraitScale(HeroType heroType);
    static float GetCardPortraitVerticalOffset(HeroType heroType); ///< As a fraction of the portrait's height.

    void Describe(Fields& fields);
};

} // namespace Keepstone
