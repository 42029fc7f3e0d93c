/*
 * Answers two kinds of question about a hero type: its animation frames, which come from a loaded
 * library, and its size and offsets, which come from a table compiled in here. The two are
 * independent, so a hero without a valid set still has its measures.
 */
#include "Art/HeroAnimationLibrary.h"

#include "Art/AnimationSets.h"

#include <algorithm>

namespace Keepstone
{
namespace
{

struct HeroFit
{
    HeroType type;
    float scale;
    float groundOffset;
    float portraitOffset;
};

// Searched by type, so the order of the rows is free.
constexpr HeroFit Fits[] = {
    {HeroType::PhantomArcher, 0.78f, -0.08f, 0.05f},
    {HeroType::RicochetArcher, 0.59f, -0.02f, -0.08f},
    {HeroType::Vera, 0.75f, 0.0f, 0.05f},
    {HeroType::SwordSaint, 0.66f, -0.02f, 0.0f},
    {HeroType::SwordSoul, 0.66f, -0.02f, 0.0f},
    {HeroType::Earthshaker, 0.78f, 0.0f, 0.05f},
    {HeroType::FireMage, 0.73f, 0.0f, 0.05f},
    {HeroType::IceMage, 0.72f, 0.02f, 0.05f},
    {HeroType::ThunderMage, 0.60f, 0.0f, -0.06f},
};

/// The visual scale whose portrait fills a card at scale 1.
constexpr float PortraitReferenceScale = 0.72f;

// Returned by value, because a type without a row gets a temporary: scale 0.75, no ground offset
// and a portrait offset of 0.05.
HeroFit GetFit(HeroType type)
{
    const auto* const fit = std::ranges::find(Fits, type, &HeroFit::type);
    return fit != std::end(Fits) ? *fit : HeroFit{type, 0.75f, 0.0f, 0.05f};
}

} // namespace

void HeroAnimationSet::Describe(Fields& fields)
{
    fields("heroType", heroType);
    fields("spriteFacesRight", spriteFacesRight);
    fields("attackEffectFrameIndex", attackEffectFrameIndex);
    fields("idleFrames", idleFrames);
    fields("attackFrames", attackFrames);
}

void HeroAnimationLibrary::Describe(Fields& fields)
{
    fields("heroes", heroes);
}

const HeroAnimationSet* HeroAnimationLibrary::TryGet(HeroType heroType)
{
    // This asset ends with the call, so the returned pointer relies on the loaded resources to
    // keep the library alive.
    const auto library = LoadAsset<HeroAnimationLibrary>(ResourcePath);
    return library ? FindValidSet(library->heroes, &HeroAnimationSet::heroType, heroType) : nullptr;
}

float HeroAnimationLibrary::GetVisualScale(HeroType heroType)
{
    return GetFit(heroType).scale;
}

float HeroAnimationLibrary::GetVisualGroundOffset(HeroType heroType)
{
    return GetFit(heroType).groundOffset;
}

float HeroAnimationLibrary::GetCardPortraitScale(HeroType heroType)
{
    // IceMage gives 0.72 / 0.72 = 1, and ThunderMage 0.60 / 0.72, about 0.83.
    return GetVisualScale(heroType) / PortraitReferenceScale;
}

float HeroAnimationLibrary::GetCardPortraitVerticalOffset(HeroType heroType)
{
    return GetFit(heroType).portraitOffset;
}

} // namespace Keepstone
