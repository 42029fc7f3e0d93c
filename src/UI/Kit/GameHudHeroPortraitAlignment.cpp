/*
 * Scales a card portrait for its hero and then shifts it from its remembered first position, so
 * repeated calls do not add up.
 */
#include "UI/Kit/GameHudHeroPortraitAlignment.h"

#include "Art/HeroAnimationLibrary.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Widgets/ImageWidget.h"

namespace Keepstone
{

void GameHudHeroPortraitAlignment::Apply(float normalizedOffset)
{
    WidgetRect& portrait = GetRect();
    // Taken on the first call and kept: with height 200 and offset 0.05 the portrait sits 10 above
    // it, however often that is applied.
    if (!baseAnchoredPosition)
        baseAnchoredPosition = portrait.anchoredPosition;
    portrait.anchoredPosition =
        *baseAnchoredPosition + Vec2(0.0f, std::max(portrait.Height(), 1.0f) * normalizedOffset);
}

void ApplyHeroPortraitScale(ImageWidget& portrait, HeroType heroType)
{
    portrait.GetRect().SetScale(HeroAnimationLibrary::GetCardPortraitScale(heroType));
    portrait.Object().GetOrAdd<GameHudHeroPortraitAlignment>().Apply(
        HeroAnimationLibrary::GetCardPortraitVerticalOffset(heroType));
}

} // namespace Keepstone
