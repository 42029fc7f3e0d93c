// The shop's third page, in either of its two forms: cards with a rolled offer, or an inspector for every hero.
#pragma once

#include "Core/Data/HeroTypes.h"
#include "UI/Shop/ShopWidgetKit.h"

namespace Keepstone
{

class VelmoorSentrelRuntimeShop;

class RecruitPage
{
public:
    RecruitPage(VelmoorSentrelRuntimeShop& owner, const ShopWidgetKit& widgetKit, WidgetRect& page)
        : shop(owner), kit(widgetKit), root(page)
    {
    }
    virtual ~RecruitPage() = default;

    WidgetRect& Root() const { return *root; }

    virtual void Bind() = 0;
    virtual void PrepareToOpen(bool /*alreadyOpen*/) {}
    virtual void Refresh() = 0;

    /// False when the back key should close the page.
    virtual bool TryHandleBack() { return false; }

protected:
    VelmoorSentrelRuntimeShop& shop;
    const ShopWidgetKit& kit;

    /// Closes the page when the run accepts, so that the new hero can be deployed.
    bool TryRecruit(HeroType type);

private:
    Handle<WidgetRect> root;
};

} // namespace Keepstone
