/*
 * Draws the shop and the equipment manager in immediate mode, so that a click is handled in the
 * very call that draws its button. Both start from a Popup, which centres the box and draws the
 * title row, and then pass its column from helper to helper, each taking the next rows down. The
 * shop's buttons act at once, while the item buttons of the equipment popup store their action in
 * ItemRows until the last row is drawn. Hero, gold and lists are read from the run on every call,
 * and nothing is kept between calls.
 */
#include "UI/Fallback/FallbackPopups.h"

#include "Core/Equipment/ArtifactEquipmentRules.h"
#include "Core/Prototype/PrototypeDatabase.h"
#include "Engine/Widgets/ImmediateGui.h"
#include "Game/Heroes/HeroUnit.h"
#include "Game/Run/GameManager.h"
#include "UI/Fallback/CategoryWord.h"

#include <fmt/core.h>

#include <functional>

namespace Keepstone
{
namespace
{

constexpr float RowHeight = 20.0f;
constexpr float NameWidth = 150.0f;

/// Draws the box and its title row. `closed` tells whether its close button was clicked.
struct Popup
{
    // The column is 24 narrower than the box, 516 for a width of 540. The title's cell of 440 and
    // the button's of 60 take 500 of that. The box is drawn first, so that it lies behind them.
    Popup(ImmediateGui& gui, Vec2 size, std::string_view title)
        : box(Rect::FromCenter(gui.ScreenSize() / 2.0f, size)),
          column({box.x + 12, box.y + 10, box.width - 24, box.height - 24}, RowHeight)
    {
        gui.Box(box);
        GuiRow row(column.NextRow());
        gui.Label(row.NextCell(size.x - 100), title);
        closed = gui.Button(row.NextCell(60), "关闭");
    }

    // Has to stay declared before the column, whose initializer reads it; members are initialized
    // in the order of their declaration.
    Rect box;
    GuiColumn column;
    bool closed = false;
};

void DrawRecruits(ImmediateGui& gui, GuiColumn& column, GameManager& run)
{
    gui.Label(column.NextRow(), "=== 英雄 ===");
    for (const HeroType type : AllHeroTypes)
    {
        const std::string_view name = PrototypeDatabase::GetHeroDisplayName(type);
        // The price is left out only as long as the run owns no hero type, which makes the first
        // choice free.
        const std::string label = run.OwnedHeroTypes().empty()
                                      ? fmt::format("选择 {}（免费）", name)
                                      : fmt::format("购买 {}（{}）", name, run.GetHeroRecruitCost());
        if (gui.Button(column.NextRow(), label))
            run.BuyHero(type);
    }
    if (!run.PendingHeroes().empty())
        gui.Label(column.NextRow(), "点击地图上的蓝色塔位放置英雄");
}

void DrawUpgrade(ImmediateGui& gui, GuiColumn& column, GameManager& run)
{
    const HeroUnit* hero = run.SelectedHero();
    if (hero == nullptr || !hero->def)
        return;
    const int cost = run.GetSelectedHeroUpgradeCost();
    // A negative cost means that the hero cannot be upgraded further. The button then stays as a
    // disabled notice, just as it is disabled while gold falls short: a cost of 50 needs at least
    // 50.
    const std::string label = cost >= 0 ? fmt::format("升级 {}（{}金币）", hero->def->heroName, cost) : "英雄已满级";
    if (gui.Button(column.NextRow(), label, cost >= 0 && run.Gold() >= cost))
        run.UpgradeSelectedHero();
}

void DrawStock(ImmediateGui& gui, GuiColumn& column, GameManager& run)
{
    gui.Label(column.NextRow(), "=== 装备商店 ===");
    for (const EquipmentDefinitionPtr& item : run.ShopEquipment())
    {
        if (!item)
            continue;
        const std::string label = fmt::format("[{}] {} {}金币 - {}", CategoryWord(item->category), item->equipmentName,
                                              item->price, item->effectDescription);
        // A description may bring its own line breaks, and the button takes one row more for each:
        // two breaks ask for three rows, so the next item starts below the text.
        if (gui.Button(column.NextRow(1 + static_cast<int>(std::ranges::count(label, '\n'))), label))
            run.BuyEquipment(item);
    }
}

/// A row's action takes its item out of the list that is being drawn, so it waits until both lists are done.
class ItemRows
{
public:
    ItemRows(ImmediateGui& target, GuiColumn& rows, GameManager& manager) : gui(target), column(rows), run(manager) {}

    void DrawWorn(const EquippedItemPtr& item)
    {
        GuiRow row = BeginRow(item);
        if (gui.Button(row.NextCell(45), "卸下"))
            action = [this, item] { run.UnequipItem(item); };
        DrawProgress(row, item);
        DrawSell(row, item);
    }

    void DrawStored(const EquippedItemPtr& item, const HeroUnit& hero)
    {
        // Asked once per row and used twice: it disables the button and, if set, adds a row below
        // with the reason.
        const std::optional<std::string_view> refusal = hero.GetEquipRejectionReason(item->definition);
        GuiRow row = BeginRow(item);
        DrawProgress(row, item);
        if (gui.Button(row.NextCell(60), "装备", !refusal))
            action = [this, item] { run.EquipFromInventory(item); };
        DrawSell(row, item);
        if (refusal)
            gui.Label(column.NextRow(), *refusal);
    }

    void RunChosenAction() const
    {
        // There is room for one action, so of several stored in a pass only the last would run. In
        // most passes nothing was clicked and it is empty.
        if (action)
            action();
    }

private:
    GuiRow BeginRow(const EquippedItemPtr& item)
    {
        GuiRow row(column.NextRow());
        gui.Label(row.NextCell(NameWidth), item->definition->equipmentName);
        return row;
    }

    void DrawProgress(GuiRow& row, const EquippedItemPtr& item)
    {
        // Other items use no cell here, so the buttons that follow move left in their rows.
        if (ArtifactEquipmentRules::IsArtifact(item))
            gui.Label(row.NextCell(NameWidth), ArtifactEquipmentRules::GetProgressLabel(item));
    }

    void DrawSell(GuiRow& row, const EquippedItemPtr& item)
    {
        if (gui.Button(row.NextCell(75), fmt::format("出售 {}", run.GetSellValue(item))))
            action = [this, item] { run.SellEquippedItem(item); };
    }

    ImmediateGui& gui;
    GuiColumn& column;
    GameManager& run;
    std::function<void()> action;
};

} // namespace

void DrawShopPopup(ImmediateGui& gui, GameManager& run)
{
    Popup popup(gui, {540, 560}, "商 店");
    // Only clears the run's flag. The rest of the popup is still drawn in this pass, and the
    // caller leaves it out of the next.
    if (popup.closed)
        run.SetShowShop(false);
    DrawRecruits(gui, popup.column, run);
    DrawUpgrade(gui, popup.column, run);
    DrawStock(gui, popup.column, run);
}

void DrawEquipmentPopup(ImmediateGui& gui, GameManager& run)
{
    const HeroUnit* hero = run.SelectedHero();
    // Every row below depends on the hero, so the popup is switched off as well as skipped;
    // otherwise it would reappear by itself with the next selection.
    if (hero == nullptr || !hero->def)
    {
        run.SetShowEquipment(false);
        return;
    }

    Popup popup(gui, {560, 540}, "装备管理");
    if (popup.closed)
        run.SetShowEquipment(false);
    GuiColumn& column = popup.column;
    gui.Label(column.NextRow(), fmt::format("选中: {} Lv.{}  装备槽 {}/{}", hero->def->heroName, hero->level,
                                            hero->equipment.size(), hero->maxEquipmentSlots));

    ItemRows rows(gui, column, run);
    gui.Label(column.NextRow(), "=== 已装备 ===");
    for (const EquippedItemPtr& item : hero->equipment)
    {
        // The rows read the name through the definition, so entries without one are passed over.
        if (item && item->definition)
            rows.DrawWorn(item);
    }
    gui.Label(column.NextRow(), "=== 背包 ===");
    if (run.ItemInventory().empty())
        gui.Label(column.NextRow(), "背包为空");
    for (const EquippedItemPtr& item : run.ItemInventory())
    {
        if (item && item->definition)
            rows.DrawStored(item, *hero);
    }
    // Both loops are over by now, so the action may change the lists they went through.
    rows.RunChosenAction();
}

} // namespace Keepstone
