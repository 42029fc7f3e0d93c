/*
 * Fills an authored inspector for each hero type and keeps its price, hint and recruit button up
 * to date. Bind looks up the views once and stores handles to the parts that change, so Refresh
 * only walks that list. A catalogue button switches the inspector shown, while the recruit button
 * goes through the base class to the run.
 */
#include "UI/Shop/RecruitInspectorPage.h"

#include "Art/VelmoorSentrelIconResolver.h"
#include "Core/Prototype/PrototypeDatabase.h"
#include "Game/Run/GameManager.h"
#include "UI/Shop/VelmoorSentrelPresentationSelector.h"
#include "UI/Shop/VelmoorSentrelRuntimeShop.h"

namespace Keepstone
{

RecruitInspectorPage::RecruitInspectorPage(VelmoorSentrelRuntimeShop& owner, const ShopWidgetKit& widgetKit,
                                           WidgetRect& page)
    : RecruitPage(owner, widgetKit, page), footer(FindLabel(page.Object(), "CatalogFooter"))
{
    // Presses that land between the page's widgets stop here instead of reaching what lies behind
    // the page.
    BlockPanel(page);
    Wire(FindPart<ButtonWidget>(page.Object(), "ClosePage"), [this] { shop.ClosePages(); });
}

void RecruitInspectorPage::Bind()
{
    auto& heroSelection = RequirePart<VelmoorSentrelPresentationSelector>(Root().Object());
    for (const HeroType type : AllHeroTypes)
        BindHero(type, heroSelection);
}

void RecruitInspectorPage::BindHero(HeroType type, VelmoorSentrelPresentationSelector& heroSelection)
{
    const std::string name = fmt::format("Hero_{}Inspector", ToString(type));
    const auto& views = heroSelection.Views;
    // Views are matched by object name, and empty entries are skipped. A missing view throws at
    // binding, so Refresh can rely on an inspector for each hero type.
    const auto found = std::ranges::find_if(views, [&name](const auto& view) { return view && view->Name() == name; });
    if (found == views.end())
        throw ContentError(fmt::format("No recruit view for {}", ToString(type)));

    const SceneObject& view = **found;
    const HeroDefinitionPtr hero = PrototypeDatabase::CreateHero(type);
    FindPart<ImageWidget>(view, "PassiveIcon")
        .SetSprite(VelmoorSentrelIconResolver::ResolvePassiveSkillIcon(kit.theme, hero));
    FindPart<ImageWidget>(view, "ActiveIcon")
        .SetSprite(VelmoorSentrelIconResolver::ResolveActiveSkillIcon(kit.theme, hero));
    FindLabel(view, "PresentationNotice").SetText("招募后进入待部署区，再拖到空位。");

    Wire(FindPart<ButtonWidget>(Root().Object(), fmt::format("Catalog_{}", ToString(type))),
         [this, selector = Handle(heroSelection), index = static_cast<int>(found - views.begin())] {
             selector->Show(index);
             shop.RefreshNow();
         });
    auto& recruit = FindPart<ButtonWidget>(view, "RecruitButton");
    Wire(recruit, [this, type] { Recruit(type); });
    inspectors.push_back({FindLabel(view, "RecruitPrice"), FindLabel(view, "RecruitActionHint"), recruit});
}

void RecruitInspectorPage::Refresh()
{
    const GameManager& run = shop.Run();
    const int cost = run.GetHeroRecruitCost();
    const bool affordable = run.Gold() >= cost;
    const std::string price = cost > 0 ? fmt::format("{} 金币", cost) : "免费";
    footer->Print("本次招募 {} · 已招募 {}", price, run.OwnedHeroTypes().size());
    for (const Inspector& inspector : inspectors)
    {
        // A price of 0 is worded as free, and any gold total of 0 or more then counts as enough.
        if (cost > 0)
            inspector.price->Print("本次招募：{} 金币", cost);
        else
            inspector.price->SetText("本次招募：免费");
        inspector.hint->SetText(affordable ? "招募后拖动部署" : "金币不足");
        inspector.recruit->interactable = affordable;
    }
}

void RecruitInspectorPage::Recruit(HeroType type)
{
    // The button may still be pressed between the end of the run and the refresh that hides the
    // page.
    if (shop.Run().GameOver())
        return;
    // The result is not needed, as there is no rolled offer to use up here. The refresh below runs
    // whether or not the run accepted.
    TryRecruit(type);
    shop.RefreshNow();
}

} // namespace Keepstone
