// The recruit page of a template without a card view: every hero is on offer, each on an authored inspector.
#pragma once

#include "UI/Shop/RecruitPage.h"

namespace Keepstone
{

class VelmoorSentrelPresentationSelector;

class RecruitInspectorPage final : public RecruitPage
{
public:
    RecruitInspectorPage(VelmoorSentrelRuntimeShop& owner, const ShopWidgetKit& widgetKit, WidgetRect& page);

    /// Throws ContentError when a hero has no inspector.
    void Bind() override;
    void Refresh() override;

private:
    struct Inspector
    {
        Handle<TextLabel> price;
        Handle<TextLabel> hint;
        Handle<ButtonWidget> recruit;
    };

    void BindHero(HeroType type, VelmoorSentrelPresentationSelector& heroSelection);
    void Recruit(HeroType type);

    Handle<TextLabel> footer;
    std::vector<Inspector> inspectors;
};

} // namespace Keepstone
