/*
 * Draws the whole interface anew on each GUI call and handles clicks in the same pass, because an
 * immediate-mode button reports its click to the code that draws it. OnGui fetches the run from
 * its own object, sets the skin and then draws the minimap, followed either by the end box or by
 * status, tray and popups. The helpers keep no state: they read the run and pass each click back
 * to it as a command, so a later helper can already see what an earlier button changed.
 */
#include "UI/Fallback/FallbackHud.h"

#include "Art/ArtAssets.h"
#include "Core/Prototype/PrototypeDatabase.h"
#include "Engine/Base/Format.h"
#include "Engine/Render/Camera.h"
#include "Game/Camera/FallbackHudLayout.h"
#include "Game/Enemies/EnemyUnit.h"
#include "Game/Heroes/HeroUnit.h"
#include "Game/Run/GameManager.h"
#include "Map/TowerSlot.h"
#include "UI/Fallback/FallbackPopups.h"
#include "UI/Kit/MapFraction.h"

#include <fmt/core.h>

namespace Keepstone
{
namespace
{

constexpr Color SlotColor{0.4f, 0.8f, 1.0f, 1.0f};
constexpr Color EnemyColor{1.0f, 0.5f, 0.2f, 1.0f};
constexpr Color BossColor{1.0f, 0.2f, 0.2f, 1.0f};
constexpr Color ViewColor{1.0f, 0.9f, 0.2f, 0.95f};
constexpr float ViewLineWidth = 2.0f;

constexpr Vec2 TrayBoxSize{76.0f, 64.0f};
constexpr float TrayBoxGap = 10.0f;
// Measured from the bottom of the screen to the top of the boxes, so boxes 64 high leave 20 free
// beneath them.
constexpr float TrayHeight = 84.0f;

void EnsureStyles(GuiSkin& skin)
{
    // Set on every pass before anything is drawn, since all the boxes, buttons and labels below
    // take their look from this skin.
    skin.box.SetTexture(ArtAssets::GetTexture("ui_panel"));
    skin.button.SetTexture(ArtAssets::GetTexture("ui_button"));
    skin.buttonHover.SetTexture(ArtAssets::GetTexture("ui_button_hover"));
    skin.labelText = {0.92f, 0.96f, 1.0f, 1.0f};
    skin.buttonText = Color::White();
}

/// North is up, although the GUI's y points down.
Vec2 WorldToMini(const GameManager& run, Vec2 world)
{
    const Vec2 fraction = FractionIn(Rect::FromMinMax(run.MapMin(), run.MapMax()), world);
    // A point a quarter of the way across and three quarters of the way up has the fraction (0.25,
    // 0.75) and is drawn at (0.25, 0.25), a quarter of the way down.
    return FallbackHudLayout::GetMinimapContentRect().PointAt({fraction.x, 1.0f - fraction.y});
}

void DrawMinimapCameraRect(ImmediateGui& gui, const GameManager& run, const Rect& view)
{
    const Vec2 corner = WorldToMini(run, view.Min());
    // Flipping y turns the view's lowest corner into the lower left one on screen, so the two
    // mapped corners are no longer a minimum and a maximum. Growing an empty rectangle to include
    // the second one works whichever way they lie.
    const Rect frame = Rect::FromMinMax(corner, corner).Including(WorldToMini(run, view.Max()));
    gui.Fill({frame.x, frame.y, frame.width, ViewLineWidth}, ViewColor);
    gui.Fill({frame.x, frame.YMax() - ViewLineWidth, frame.width, ViewLineWidth}, ViewColor);
    gui.Fill({frame.x, frame.y, ViewLineWidth, frame.height}, ViewColor);
    gui.Fill({frame.XMax() - ViewLineWidth, frame.y, ViewLineWidth, frame.height}, ViewColor);
}

void DrawMinimap(ImmediateGui& gui, const GameManager& run)
{
    gui.Box(FallbackHudLayout::GetMinimapRect(), "小地图");
    const Camera* camera = Camera::Main();
    // The camera is needed for the view's outline; without one the minimap stays an empty box.
    if (camera == nullptr)
        return;

    // The marks are squares in screen units, so their size does not depend on the map's. What is
    // drawn later covers what came before: slots, then heroes, then enemies, and the view's
    // outline on top.
    const auto mark = [&](const Vec3& position, float side, const Color& color) {
        const Vec2 corner = WorldToMini(run, position);
        gui.Fill({corner.x, corner.y, side, side}, color);
    };
    for (const Handle<TowerSlot>& slot : run.Slots())
    {
        if (slot && run.SlotsVisible())
            mark(slot->Position(), 4.0f, SlotColor);
    }
    for (const Handle<HeroUnit>& hero : run.Heroes())
    {
        if (hero)
            mark(hero->Position(), 6.0f, hero->def ? hero->def->color : Color::White());
    }
    for (const Handle<EnemyUnit>& enemy : run.Enemies())
    {
        if (enemy)
            mark(enemy->Position(), enemy->isBoss ? 8.0f : 4.0f, enemy->isBoss ? BossColor : EnemyColor);
    }
    DrawMinimapCameraRect(gui, run, camera->WorldView());
}

void DrawEndBox(ImmediateGui& gui, GameManager& run)
{
    constexpr float RowHeight = 36.0f;
    GuiColumn column(Rect::FromCenter(gui.ScreenSize() / 2.0f, {300, 160}), RowHeight);
    gui.Label(column.NextRow(), run.Victory() ? "胜利！Boss 已被击杀" : fmt::format("失败：{}", run.DefeatReasonText()),
              {.fontSize = 20, .alignment = TextAlignment::MiddleCenter});
    if (gui.Button(column.NextRow(), "重新开始"))
        run.RestartGame();
}

int CountMonsters(const GameManager& run)
{
    int count = 0;
    // One enemy can stand for several monsters: count values of 1, 1 and 10 give 12. An empty
    // handle adds nothing, and the sum stops at the limit of int instead of overflowing.
    for (const Handle<EnemyUnit>& enemy : run.Enemies())
        count = SaturatingAdd(count, enemy ? enemy->countValue : 0);
    return count;
}

void DrawSelectedHero(ImmediateGui& gui, GuiColumn& column, GameManager& run, const HeroUnit& hero)
{
    // The caller has to make sure that the hero has both stats and a definition, as DrawStatus
    // does.
    const HeroStats& stats = *hero.stats;
    gui.Label(column.NextRow(),
              fmt::format("选中: {} Lv.{} 伤害{} 攻速{}/s 射程{}", hero.def->heroName, hero.level,
                          Format::Fixed(stats.damage, 0), Format::Fixed(1.0f / stats.attackInterval, 1),
                          Format::Fixed(stats.range, 1)));
    if (const SkillDefinition& passive = hero.def->passiveSkill; !passive.skillName.empty())
        gui.Label(column.NextRow(), fmt::format("被动: {} · {}", passive.skillName, passive.description));
    // Kept as the last step, since a sale may end the hero that `hero` refers to. For the same
    // reason DrawStatus asks the run for the selected hero again afterwards.
    if (gui.Button(column.NextRow(), fmt::format("出售英雄（返还 {} 金币）", GameManager::GetHeroSellValue(&hero))))
        run.SellSelectedHero();
}

/// At most ten rows, which is what the area holds: a button outside it would also be a click on the map.
void DrawStatus(ImmediateGui& gui, GameManager& run)
{
    // The ten are gold, time and monsters, one each for the boss and the settlement, up to three
    // for the hero, and the two buttons. A further row would need a larger area.
    GuiColumn column(FallbackHudLayout::StatusRect);
    gui.Label(column.NextRow(), fmt::format("金币: {}", run.Gold()));
    gui.Label(column.NextRow(), fmt::format("时间: {}s", Format::Fixed(run.Elapsed(), 0)));
    gui.Label(column.NextRow(), fmt::format("场上怪物: {} / {}", CountMonsters(run), run.MaxMonsterCount()));
    if (run.BossSpawned())
        gui.Label(column.NextRow(), "Boss 已出现！");
    if (run.Phase() == RunPhase::GoldSettlement)
    {
        gui.Label(column.NextRow(),
                  fmt::format("金币关卡结算：伤害 {}，金币 +{}（当前 {}）",
                              Format::Fixed(run.GoldStageEffectiveDamage(), 0), run.LastGoldStageReward(), run.Gold()));
    }
    if (const HeroUnit* hero = run.SelectedHero(); hero != nullptr && hero->def && hero->stats)
        DrawSelectedHero(gui, column, run, *hero);

    if (gui.Button(column.NextRow(), run.IsShopOpen() ? "关闭商店" : "打开商店"))
        run.SetShowShop(!run.IsShopOpen());
    // Offered only with a hero selected, because DrawEquipmentPopup closes itself without one.
    if (run.SelectedHero() != nullptr &&
        gui.Button(column.NextRow(), run.IsEquipmentOpen() ? "关闭装备管理" : "打开装备管理"))
        run.SetShowEquipment(!run.IsEquipmentOpen());
}

void DrawHeroTray(ImmediateGui& gui, GameManager& run)
{
    const std::vector<HeroType>& pending = run.PendingHeroes();
    const float pitch = TrayBoxSize.x + TrayBoxGap;
    // There is one gap fewer than there are boxes: three take 3 * 86 - 10 = 248, so on a screen
    // 1000 wide the first starts at 376. With nothing pending the width is negative, but the loop
    // then draws no box.
    const float width = pitch * static_cast<float>(pending.size()) - TrayBoxGap;
    Rect box{(gui.ScreenSize().x - width) / 2.0f, gui.ScreenSize().y - TrayHeight, TrayBoxSize.x, TrayBoxSize.y};
    for (const HeroType type : pending)
    {
        if (gui.PressBox(box, fmt::format("待放置\n{}", PrototypeDatabase::GetHeroDisplayName(type))))
            run.BeginHeroDrag(type, false);
        box.x += pitch;
    }
    if (run.IsDraggingHero())
        gui.Box(Rect::FromCenter(gui.Pointer(), {60, 60}), PrototypeDatabase::GetHeroDisplayName(run.DragHeroType()));
}

} // namespace

void FallbackHud::OnGui(ImmediateGui& gui)
{
    auto* run = Object().Get<GameManager>();
    if (run == nullptr || !run->LegacyGuiEnabled())
        return;

    EnsureStyles(gui.skin);
    DrawMinimap(gui, *run);
    // Once the run is over only the minimap and the restart box remain, so none of the buttons
    // that spend gold or sell can be clicked.
    if (run->GameOver())
    {
        DrawEndBox(gui, *run);
        return;
    }

    DrawStatus(gui, *run);
    DrawHeroTray(gui, *run);
    // Read after DrawStatus, whose buttons set these two flags, and drawn after it, so that the
    // popups lie on top.
    if (run->IsShopOpen())
        DrawShopPopup(gui, *run);
    if (run->IsEquipmentOpen())
        DrawEquipmentPopup(gui, *run);
    gui.Label(GuiColumn({10, gui.ScreenSize().y - 55, 420, 45}).NextRow(),
              "操作：底部拖英雄放置；右键/中键拖镜头；屏幕边缘或小地图移动视角。");
}

} // namespace Keepstone
