/*
 * Checks the recruit art and gathers each hero's data once, in the constructor, so that the page
 * can be built later without repeating those checks. A missing record or icon throws ContentError
 * there, before a kit exists. After that the kit serves lookups and makes widgets, and the one
 * thing that still changes is the cache of portrait materials, which fills as they are asked for.
 */
#include "UI/Recruit/RecruitKit.h"

#include "Art/VelmoorSentrelIconResolver.h"
#include "Core/Prototype/PrototypeDatabase.h"
#include "UI/Recruit/PortraitComposite.h"

namespace Keepstone
{

// The fallback font is read from the member `theme`, since the parameter has been moved from by
// then; `theme` therefore has to stay declared before `font`.
RecruitKit::RecruitKit(Asset<RecruitF1Visuals> art, Asset<VelmoorSentrelUiTheme> uiTheme, const Asset<Font>& uiFont)
    : visuals(std::move(art)),
      theme(std::move(uiTheme)),
      font(uiFont ? uiFont : VelmoorSentrelUiTheme::OrEmpty(theme).ChineseFont)
{
    ValidateArt();
    // HeroOf indexes this array by the enum's value, so AllHeroTypes has to list the heroes in the
    // order of those values, from zero.
    std::ranges::transform(AllHeroTypes, heroes.begin(), [this](HeroType type) { return GatherHero(type); });
}

void RecruitKit::ValidateArt() const
{
    // The null checks come first, since the steps below read through `visuals`.
    if (!visuals || !theme || !font || !visuals->Velmoor)
        throw ContentError("F1 recruitment requires its visual config, velmoor and production theme/font.");
    if (visuals->ReferenceSize.x <= 0.0f || visuals->ReferenceSize.y <= 0.0f || visuals->TextureScale <= 0.0f)
        throw ContentError("F1 reference dimensions must be positive.");
    const auto& [overview, compact, expanded] = visuals->States;
    if (!overview.IsComplete() || !compact.IsComplete() || !expanded.IsComplete())
        throw ContentError("Incomplete recruit card state.");
}

RecruitKit::Hero RecruitKit::GatherHero(HeroType type) const
{
    Hero hero;
    hero.art = visuals->FindHero(type);
    if (hero.art == nullptr || !hero.art->IsComplete())
        throw ContentError(fmt::format("Missing independent recruit portrait mapping: {}", ToString(type)));

    hero.definition = PrototypeDatabase::CreateHero(type);
    hero.passiveIcon = VelmoorSentrelIconResolver::ResolvePassiveSkillIcon(theme, hero.definition);
    hero.activeIcon = VelmoorSentrelIconResolver::ResolveActiveSkillIcon(theme, hero.definition);
    if (!hero.passiveIcon || !hero.activeIcon)
        throw ContentError(fmt::format("Missing recruit skill mapping: {}", ToString(type)));
    return hero;
}

const Asset<Material>& RecruitKit::PortraitMaterial(RecruitCardMode mode, HeroType type)
{
    // A first request inserts an empty entry. If Create throws, that entry stays empty and the
    // next request tries again.
    Asset<Material>& material = materials[{mode, type}];
    if (!material)
        material = PortraitComposite::Create(*visuals, mode, *HeroOf(type).art);
    return material;
}

WidgetRect& RecruitKit::MakeRect(WidgetRect& parent, std::string name, const Rect& area)
{
    return CreateEmptyRect(parent, std::move(name), OnPage(area));
}

ImageWidget& RecruitKit::Picture(WidgetRect& parent, std::string name, const Rect& area, const Asset<Sprite>& sprite)
{
    auto& image = MakeRect(parent, std::move(name), area).Object().Add<ImageWidget>();
    image.SetSprite(sprite);
    image.rayCastTarget = false;
    return image;
}

TextLabel& RecruitKit::Text(WidgetRect& parent, std::string name, std::string_view text, const Rect& area,
                            const TextLook& look) const
{
    return CreateLabel(parent, std::move(name), font, text, look, OnPage(area));
}

ImageWidget& RecruitKit::CatchPointer(WidgetRect& rect)
{
    auto& image = rect.Object().Add<ImageWidget>();
    image.SetColor(Color::Clear());
    return image;
}

ButtonWidget& RecruitKit::MakePlainButton(WidgetRect& rect, ImageWidget& hitArea, ClickAction action)
{
    auto& button = rect.Object().Add<ButtonWidget>();
    button.targetGraphic = hitArea;
    button.transition = ControlTransition::None;
    button.navigation = false;
    button.Clicked.Listen(std::move(action));
    return button;
}

} // namespace Keepstone
