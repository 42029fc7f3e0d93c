/*
 * Keeps a permanent shop frame and inspector, and refills the scroll list between them from the
 * run. RebuildContent empties the list, then adds the hero cards, the upgrade button and the
 * equipment in that order. ComputeSignature condenses the run's state into a value that a caller
 * can compare to decide on a rebuild. A click on a hero card moves the selection and updates the
 * inspector, whose confirm button buys whichever type is selected at that time.
 */
#include "UI/Fallback/ShopOverlay.h"

#include "Engine/Widgets/ChildLayouts.h"
#include "Game/Heroes/HeroUnit.h"
#include "UI/Fallback/ShopProductCard.h"

namespace Keepstone
{
namespace
{

using namespace HudPalette;

// A full row takes 3 * 210 + 2 * 12 = 654 units, or 674 with the grid's padding of 10 on both
// sides. The scroll area is 1180 - 24 - 430 = 726 wide, so a fourth column would not fit.
constexpr int GridColumns = 3;
constexpr float CardWidth = 210.0f;
constexpr float CardGap = 12.0f;
constexpr float HeroCardHeight = 278.0f;
constexpr float ItemCardHeight = 282.0f;
constexpr GraphicOutline SelectionOutline{EnamelBlue, {4.0f, -4.0f}};

} // namespace

// BuildPanel runs while the inspector is being initialised. It reads overlay and assigns content,
// so both must stay declared before inspector; a content declared later would be initialised again
// after the assignment. The actions capture this, so the object has to stay at its address.
ShopOverlay::ShopOverlay(const HudContext& hud)
    : context(hud),
      overlay(CreateOverlay(*hud.safeArea, "ShopOverlay")),
      inspector(hud.kit, BuildPanel(), hud.Command([this](GameManager& run) { BuyHeroAndCloseShop(run); }))
{
    SetShown(*overlay, false);
}

WidgetRect& ShopOverlay::BuildPanel()
{
    const HudWidgetKit& kit = context.kit;
    WidgetRect& panel = kit.CreateFramedPanel(*overlay, "ShopPanel", Pinned(Anchor::Center, {}, {1180, 820}));
    ImageWidget& plate =
        CreatePlate(panel, "ShopTitlePlate", kit.ButtonSprite(), InkGreen, Pinned(Anchor::Top, {0, 8}, {480, 96}));
    OutlineText(KeepOnOneLine(
        kit.CreateText(plate.GetRect(), "Title", "哨守商店", {38, Paper}, Pinned(Anchor::Center, {0, 3}, {360, 58}))));
    kit.CreateButton(panel, "Close", "关闭", Pinned(Anchor::TopRight, {-20, -16}, {126, 56}),
                     context.Command(&GameManager::CloseShop));
    // The margin of 430 on the right keeps the list off the inspector, which takes 382 units plus
    // its distance of 26 from the edge.
    content = CreateScrollContent(panel, "ShopScroll", Stretched(24, 430, 22, 112));
    return panel;
}

Signature ShopOverlay::ComputeSignature(const GameManager& run)
{
    Signature signature;
    signature.Fold(run.Gold()).Fold(run.OwnedHeroTypes().size());
    // The offset makes the enumerator with value 0 fold as 1.
    for (const HeroType type : run.OwnedHeroTypes())
        signature.Fold(static_cast<int>(type) + 1);

    // Three zeros take the place of the hero's three values, so both cases fold the same number of
    // values after the owned types.
    const HeroUnit* hero = run.SelectedHero();
    if (hero == nullptr)
        return signature.Fold(0).Fold(0).Fold(0);
    return signature.Fold(hero->Id()).Fold(hero->equipment.size()).Fold(hero->level);
}

void ShopOverlay::RebuildContent(const GameManager& run)
{
    // From here on heroCards refers to removed cards, until AddHeroes has replaced the entry of
    // each type. SelectHero walks that map and so must not run in between.
    ClearChildren(*content);
    AddHeroes(run);
    AddUpgradeButton(run);
    AddEquipment(run);
}

void ShopOverlay::AddSectionLabel(std::string_view title, std::string_view hint) const
{
    const HudWidgetKit& kit = context.kit;
    WidgetRect& section = CreateEmptyRect(*content, "ShopSection");
    HintsOf(section).preferredHeight = 54.0f;
    kit.CreateText(section, "Title", title, {27, InkGreen, TextAlignment::MiddleLeft},
                   Covering(Anchor::Left, {8, 3}, {-360, 0}));
    kit.CreateText(section, "Hint", hint, {19, Outline, TextAlignment::MiddleRight},
                   Covering(Anchor::Right, {-8, 3}, {-300, 0}));
    CreateSolidRect(section, "Divider", Sand.WithAlpha(0.72f), Spanning(Anchor::Bottom, {0, 2}, {-16, 2}));
}

WidgetRect& ShopOverlay::CreateCardGrid(std::string name, size_t itemCount, float cardHeight) const
{
    WidgetRect& grid = CreateEmptyRect(*content, std::move(name));
    auto& cells = grid.Object().Add<CellLayout>();
    cells.padding = {.left = 10.0f, .right = 10.0f};
    cells.alignment = {0.5f, 0.0f};
    cells.cellSize = {CardWidth, cardHeight};
    cells.spacing = Vec2(CardGap);
    cells.columns = GridColumns;

    // Seven items of height 282 give 3 rows and 3 * 282 + 2 * 12 = 870 units. The cast keeps the
    // division from dropping the unfinished row, and an empty list still takes the height of one
    // row.
    const float rows = std::max(std::ceil(static_cast<float>(itemCount) / GridColumns), 1.0f);
    HintsOf(grid).preferredHeight = rows * cardHeight + (rows - 1.0f) * CardGap;
    return grid;
}

void ShopOverlay::AddHeroes(const GameManager& run)
{
    AddSectionLabel("英雄部署",
                    run.OwnedHeroTypes().empty() ? "点击卡片预览技能，再确认初始英雄" : "点击卡片预览技能，再确认招募");
    WidgetRect& grid = CreateCardGrid("HeroOfferGrid", AllHeroTypes.size(), HeroCardHeight);
    for (const HeroType type : AllHeroTypes)
    {
        const ClickAction select =
            context.Command([this, type](const GameManager& current) { SelectHero(type, current); });
        heroCards[type] = AddHeroCard(context.kit, grid, type, run.GetHeroRecruitCost(), select).targetGraphic;
    }
    // Runs after the loop because it needs the complete map. It outlines the remembered type on
    // the new cards and brings the inspector's price and button up to date.
    SelectHero(selectedHeroType, run);
}

void ShopOverlay::AddUpgradeButton(const GameManager& run) const
{
    const HeroUnit* hero = run.SelectedHero();
    if (hero == nullptr || !hero->def)
        return;

    // A negative cost means that the hero cannot be upgraded further.
    const int cost = run.GetSelectedHeroUpgradeCost();
    const std::string label = cost < 0 ? "英雄已满级" : fmt::format("升级 {} · ● {}", hero->def->heroName, cost);
    ButtonWidget& button =
        context.kit.CreateButton(*content, "ListButton", label, {}, context.Command(&GameManager::UpgradeSelectedHero));
    // The sign is tested as well because a cost of -1 would pass the comparison with the gold.
    button.interactable = cost >= 0 && hero->level < hero->def->maxLevel && run.Gold() >= cost;
    // The hero's name is the one part of the label that can bring in a line break, which needs the
    // taller button.
    HintsOf(button).preferredHeight = label.find('\n') != std::string::npos ? 78.0f : 58.0f;
}

void ShopOverlay::AddEquipment(const GameManager& run) const
{
    AddSectionLabel("装备商店", "购买后进入公共背包，再手动装备给英雄");
    WidgetRect& grid = CreateCardGrid("EquipmentOfferGrid", run.ShopEquipment().size(), ItemCardHeight);
    for (const EquipmentDefinitionPtr& item : run.ShopEquipment())
    {
        // A null entry is skipped before its price is read. The action below keeps its own copy of
        // the pointer, since the loop's reference is gone by the time of a click.
        if (item)
        {
            AddItemCard(context.kit, grid, item, run.Gold() >= item->price,
                        context.Command([item](GameManager& current) { current.BuyEquipment(item); }));
        }
    }
}

void ShopOverlay::SelectHero(HeroType type, const GameManager& run)
{
    selectedHeroType = type;
    // Visits every card, so the one selected before loses its outline.
    for (const auto& [cardType, card] : heroCards)
        card->outline = cardType == type ? std::optional(SelectionOutline) : std::nullopt;
    inspector.Show(type, run);
}

// Success is read from the list of pending heroes: it has to be measured before the purchase, and
// only if it has grown does the shop close. A refused purchase leaves the shop open.
void ShopOverlay::BuyHeroAndCloseShop(GameManager& run) const
{
    const size_t pendingBefore = run.PendingHeroes().size();
    run.BuyHero(selectedHeroType);
    if (run.PendingHeroes().size() > pendingBefore)
        run.CloseShop();
}

} // namespace Keepstone
