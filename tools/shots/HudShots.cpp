// The battle HUD in each of its states, and the interfaces that stand in when content is missing.
#include "Core/Data/EquipmentIds.h"
#include "driver/OnScreen.h"
#include "driver/Staging.h"
#include "shots/Studio.h"

namespace Keepstone
{
namespace
{

using namespace Staging;
using namespace OnScreen;

constexpr Vec2 LeftOfMiddleRoad{-1.0f, 1.0f};
constexpr Vec2 RightOfMiddleRoad{3.0f, -1.0f};

/// Two heroes against a wave that is well under way. Returns the one with equipment.
HeroUnit& OpenFight(Studio& studio, HeroType type = HeroType::FireMage)
{
    studio.Open(BattleScene);
    // Heroes come before the wave, which spawns only once one is deployed.
    HeroUnit& hero = DeployHero(type, LeftOfMiddleRoad, 3);
    DeployHero(HeroType::Vera, RightOfMiddleRoad);
    Wear(hero, EquipmentIds::PsionicGrimoire, 60);
    Wear(hero, EquipmentIds::IronSword);
    Wear(hero, EquipmentIds::EagleBow);
    BeginWave(7);
    studio.StepSeconds(16);
    // Set after the fight has run, so that gold earned in those 16 seconds does not change the
    // picture.
    SetGold(420);
    Battle().ShowGrowthFeedback({});
    return hero;
}

void ClickAndShoot(Studio& studio, const WidgetRect& widget, std::string_view name)
{
    // The widget is not used after the click, so the click may well destroy it. The wait lets the
    // interface respond before the picture.
    studio.Click(PointOf(widget));
    studio.StepSeconds(0.2f);
    studio.Shoot(name);
}

void ShootDeployment(Studio& studio, const std::string& prefix, int recruits)
{
    // Enough gold for all the purchases that follow.
    SetGold(5000);
    Battle().BuyHero(HeroType::SwordSaint);
    studio.Step();
    studio.Shoot(prefix + "-tray");

    // The sword saint already counts as one. With 5 recruits, the other four are the types at 0,
    // 2, 4 and 6.
    for (int index = 1; index < recruits; ++index)
        Battle().BuyHero(AllHeroTypes.at(static_cast<size_t>(index - 1) * 2));
    studio.Step();
    studio.MoveMouse(PointOf("Deploy_SwordSaint_0"));
    // The button is pressed and released by hand instead of through DragMouse, because the picture
    // is taken while the hero is still being dragged.
    Input::Get().PostMouseButton(MouseButton::Left, true);
    studio.Step();
    studio.MoveMouse(ScreenPointOf(LeftOfMiddleRoad));
    studio.Shoot(prefix + "-drag");
    Input::Get().PostMouseButton(MouseButton::Left, false);
    studio.Step(2);
}

void ShootBuiltInShop(Studio& studio, const std::string& prefix)
{
    // Removed before OpenFight opens the scene, so that the battle starts without it.
    studio.files.Remove("UI/VelmoorSentrelShopPages.json");
    HeroUnit& hero = OpenFight(studio, HeroType::Earthshaker);
    ShootDeployment(studio, prefix, 2);
    SetGold(45);
    // Paused from here on, so the fight stands still behind the panels while the interface goes on
    // responding.
    Battle().ToggleBattlePause();
    Battle().ShowGrowthFeedback({});
    GiveItem(EquipmentIds::IronSword);
    GiveItem(EquipmentIds::Dagger);
    Battle().SetSelectedHero(&hero);
    studio.Step();
    ClickAndShoot(studio, Get("ActiveSkillCard"), prefix + "-hero");

    ClickAndShoot(studio, Get("ShopButton"), prefix + "-recruits");
    ClickAndShoot(studio, Get("HeroCard_Earthshaker"), prefix + "-inspector");
    // Called for its side effect alone: it scrolls the product card into view for the next
    // picture.
    PointOf("ShopProductCard");
    studio.Shoot(prefix + "-stock");

    // The path names the panel, so that a Close button elsewhere is not pressed.
    studio.Click(PointOf("ShopPanel/Close"));
    ClickAndShoot(studio, Get("InventoryButton"), prefix + "-items");
    ClickAndShoot(studio, Get("SynthesisRecipe/Effect"), prefix + "-recipes");
}

const Scenario Deployment("hud-deployment", [](Studio& studio) {
    studio.Open(BattleScene);
    ShootDeployment(studio, "hud", 5);
});

const Scenario SelectedHero("hud-hero", [](Studio& studio) {
    HeroUnit& hero = OpenFight(studio, HeroType::Earthshaker);
    studio.Shoot("hud-fight");
    Battle().SetSelectedHero(&hero);
    studio.Step();
    // Selling comes last, because the upgrade and the tooltip both need the hero to be there.
    ClickAndShoot(studio, Get("UpgradeButton"), "hud-hero-upgraded");
    ClickAndShoot(studio, Get("ActiveSkillCard"), "hud-hero-tooltip");
    ClickAndShoot(studio, Get("SellButton"), "hud-hero-sold");
});

const Scenario Settings("hud-settings", [](Studio& studio) {
    OpenFight(studio);
    studio.Click(PointOf("BattleSpeed"));
    // Drags the minimap 120 pixels to the right and 40 up.
    studio.DragMouse(PointOf("Minimap"), PointOf("Minimap") + Vec2(120, 40));
    studio.StepSeconds(0.2f);
    studio.Shoot("hud-minimap");
    ClickAndShoot(studio, Get("BattlePause"), "hud-paused");
    studio.Click(PointOf("SettingsButton"));
    ClickAndShoot(studio, Get("MasterVolume"), "hud-settings");
    ClickAndShoot(studio, Get("ReturnMainMenu"), "hud-settings-confirm");
});

const Scenario Stages("hud-stages", [](Studio& studio) {
    OpenFight(studio);
    // Keeps the growing crowd from ending the run before the later stages are reached.
    SetPressureLimit(5000);
    const auto shootWhen = [&](std::string_view name, auto reached) {
        // Steps the longest frames allowed, to get there in fewer of them. After 20000 the picture
        // is taken even if the stage was not reached.
        for (int step = 0; step < 20000 && !reached(); ++step)
            studio.Step(1, Clock::MaxFrameTime);
        studio.Shoot(name);
    };
    shootWhen("hud-gold-settlement", [] { return Battle().Phase() == RunPhase::GoldSettlement; });
    shootWhen("hud-mini-boss", [] { return Battle().ActiveMiniBoss() != nullptr; });
});

const Scenario Victory("hud-victory", [](Studio& studio) {
    OpenFight(studio);
    SetPressureLimit(400);
    // Goes straight to the last wave, which brings the boss.
    BeginWave(Battle().TotalWaveCount());
    studio.StepSeconds(1);
    studio.Shoot("hud-boss-warning");
    // Waits out what is left of the warning, whatever its length, and 12 seconds more for the boss
    // to be on the field.
    studio.StepSeconds(Battle().BossWarningRemaining() + 12);
    studio.Shoot("hud-boss-fight");

    const EnemyList& enemies = Battle().Enemies();
    // The search result is used at once, so the boss must have spawned by now.
    Kill(**std::ranges::find_if(enemies, [](const Handle<EnemyUnit>& enemy) { return enemy->isBoss; }));
    studio.StepSeconds(0.2f);
    studio.Shoot("hud-victory");
});

const Scenario Defeat("hud-defeat", [](Studio& studio) {
    OpenFight(studio);
    // A limit equal to the present pressure counts as reached, so the run is lost within the next
    // frames.
    SetPressureLimit(Battle().GetMonsterPressure());
    studio.StepSeconds(0.2f);
    studio.Shoot("hud-defeat");
    ClickAndShoot(studio, Get("RewardedContinue"), "hud-defeat-offer");
});

const Scenario Retry("hud-retry", [](Studio& studio) {
    OpenFight(studio);
    SetPressureLimit(Battle().GetMonsterPressure());
    // Loses the run as in the defeat scenario, and gives the defeat screen two frames to appear
    // before Retry is pressed.
    studio.Step(2);
    studio.Click(PointOf("Retry"));
    studio.StepSeconds(1);
    studio.Shoot("hud-retry");
});

const Scenario BuiltInShop("fallback-shop", [](Studio& studio) { ShootBuiltInShop(studio, "fallback-shop"); });

const Scenario WithoutTheme("fallback-plain", [](Studio& studio) {
    // These go in addition to the shop pages, which ShootBuiltInShop removes itself.
    studio.files.Remove("UI/VelmoorSentrelUiTheme.json");
    studio.files.Remove("UI/SelectedHeroPanel.json");
    ShootBuiltInShop(studio, "fallback-plain");
});

const Scenario CodeBuiltHeroPanel("fallback-hero-panel", [](Studio& studio) {
    // Only this file is missing, so the panel built in code appears with the theme still in place.
    studio.files.Remove("UI/SelectedHeroPanel.json");
    HeroUnit& hero = OpenFight(studio);
    Battle().SetSelectedHero(&hero);
    studio.Step();
    ClickAndShoot(studio, Get("ActiveSkillCard"), "fallback-hero-panel");
});

const Scenario ImmediateMode("fallback-immediate", [](Studio& studio) {
    // The file stays but one field becomes null, unlike the scenarios that remove it whole. The
    // path has no extension, because RemoveField adds it.
    studio.files.RemoveField("UI/VelmoorSentrelShopPages", "DeploymentTag");
    HeroUnit& hero = OpenFight(studio);
    Battle().BuyHero(HeroType::IceMage);
    GiveItem(EquipmentIds::Dagger);
    Battle().SetSelectedHero(&hero);
    studio.Step();
    // These buttons are found by their text rather than by an object name, so the words must match
    // the start of the labels shown.
    ClickAndShoot(studio, GetText("打开商店"), "fallback-immediate-shop");
    studio.Click(PointOf(GetText("关闭商店")));
    ClickAndShoot(studio, GetText("打开装备管理"), "fallback-immediate-equipment");
});

} // namespace
} // namespace Keepstone
