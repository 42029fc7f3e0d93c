// Everything that recruit cards are made of: the art, checked once, the heroes' data, and the page's plain widgets.
// An area is in page units, with x running right and y down from the parent's top left corner.
#pragma once

#include "Art/VelmoorSentrelUiTheme.h"
#include "Core/Data/HeroDefinition.h"
#include "UI/Kit/HudWidgets.h"
#include "UI/Recruit/RecruitF1Visuals.h"

namespace Keepstone
{

class RecruitKit
{
public:
    static constexpr Color Ink = Color::FromBytes(24, 59, 39);
    static constexpr Color Cream = Color::FromBytes(255, 240, 203);

    struct Hero
    {
        HeroDefinitionPtr definition;
        const RecruitF1Visuals::HeroVisual* art = nullptr;
        Asset<Sprite> passiveIcon;
        Asset<Sprite> activeIcon;
    };

    /// No font means the theme's. Throws ContentError, which names the first thing that is missing.
    RecruitKit(Asset<RecruitF1Visuals> art, Asset<VelmoorSentrelUiTheme> uiTheme, const Asset<Font>& uiFont);

    const RecruitF1Visuals& Visuals() const { return *visuals; }
    const Asset<VelmoorSentrelUiTheme>& Theme() const { return theme; }
    const Asset<Font>& GetFont() const { return font; }
    const Hero& HeroOf(HeroType type) const { return heroes.at(static_cast<size_t>(type)); }

    /// Made when it is first asked for, and kept. Throws like PortraitComposite::Create.
    const Asset<Material>& PortraitMaterial(RecruitCardMode mode, HeroType type);

    // None of these catches the pointer.
    static WidgetRect& MakeRect(WidgetRect& parent, std::string name, const Rect& area);
    static ImageWidget& Picture(WidgetRect& parent, std::string name, const Rect& area,
                                const Asset<Sprite>& sprite = nullptr);
    TextLabel& Text(WidgetRect& parent, std::string name, std::string_view text, const Rect& area,
                    const TextLook& look) const;

    /// Lets the pointer hit a rect that shows nothing.
    static ImageWidget& CatchPointer(WidgetRect& rect);

    /// A button that neither changes its look nor makes a sound.
    static ButtonWidget& MakePlainButton(WidgetRect& rect, ImageWidget& hitArea, ClickAction action);

private:
    void ValidateArt() const;
    Hero GatherHero(HeroType type) const;

    Asset<RecruitF1Visuals> visuals;
    Asset<VelmoorSentrelUiTheme> theme;
    Asset<Font> font;
    std::array<Hero, AllHeroTypes.size()> heroes;
    std::map<std::pair<RecruitCardMode, HeroType>, Asset<Material>> materials;
};

} // namespace Keepstone
