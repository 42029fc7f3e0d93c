// The panel beside the built-in shop's list that presents one hero type and recruits it.
#pragma once

#include "Core/Data/HeroDefinition.h"
#include "UI/Kit/HudWidgetKit.h"

namespace Keepstone
{

class GameManager;

class ShopHeroInspector
{
public:
    /// Hidden until it first shows a hero.
    ShopHeroInspector(const HudWidgetKit& widgetKit, WidgetRect& shopPanel, ClickAction confirm);

    void Show(HeroType type, const GameManager& run);

private:
    struct SkillCard
    {
        Handle<ImageWidget> icon;
        Handle<TextLabel> title;
        Handle<TextLabel> description;
    };

    void BuildHeader();
    SkillCard BuildSkillCard(std::string name, const Placement& placement, const Color& plainFrame,
                             std::string_view title, const Color& titleColor, float descriptionHeight) const;
    void BuildOffer(ClickAction confirm);
    void ShowSkills(const HeroDefinitionPtr& hero) const;

    const HudWidgetKit& kit;
    Handle<WidgetRect> panel;
    Handle<TextLabel> nameText;
    Handle<ImageWidget> portrait;
    Handle<TextLabel> roleText;
    SkillCard passive;
    SkillCard active;
    Handle<ImageWidget> priceCoin;
    Handle<TextLabel> priceText;
    Handle<ButtonWidget> confirmButton;
};

} // namespace Keepstone
