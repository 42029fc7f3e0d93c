/*
 * Checks that the HUD's texts, bars, icons and minimap agree with the battle behind them. Most
 * tests set a value directly on the run, the platform or the files, step a frame or more, then
 * read the widgets or the vertices they drew. Changes to files come before StartHud, because the
 * HUD is built from them. The pressure bar and the minimap have no text to compare, so two helpers
 * count their segments and quads by colour.
 */
#include "Core/Data/EquipmentIds.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Widgets/TextureWidget.h"
#include "Map/EditableMapAuthoring.h"
#include "UI/Hud/BossBox.h"
#include "UI/Hud/GameHudController.h"
#include "UI/Hud/GameHudMinimapGraphic.h"
#include "UI/Hud/HudTest.h"

namespace Keepstone
{
namespace
{

// A segment is lit when its alpha is exactly 1, so a segment drawn at any lower alpha is not
// counted.
int CountLitSegments()
{
    const auto segments = Get("Segments").Object().GetAllInChildren<WidgetGraphic>();
    return static_cast<int>(
        std::ranges::count(segments, 1.0f, [](WidgetGraphic* segment) { return segment->GetColor().a; }));
}

// Counts vertices of exactly this colour and divides by the four of a quad. Another shape in the
// same colour would distort the result.
int CountMinimapQuads(const Color& color)
{
    const auto vertices = Get("Minimap").Object().Get<GameHudMinimapGraphic>()->Mesh().Vertices();
    return static_cast<int>(std::ranges::count(vertices, color, &WidgetVertex::color)) / 4;
}

TEST_F(HudTest, PressureLightsItsShareOfTheBar)
{
    StartHud();
    // With the battle paused, the dummy's countValue is the whole pressure.
    Battle().ToggleBattlePause();
    EnemyUnit& enemy = SpawnDummy({0, 0});
    // The bar has 20 segments and rounds up: 1 of 150 is 0.13 of a segment and lights one, 15 of
    // 150 lights 2, and 149 of 150 is 19.87 and lights 20. Pressure above the limit stays at 20,
    // and a limit of zero lights none.
    const std::array<int, 3> cases[]{{0, 150, 0}, {1, 150, 1}, {15, 150, 2}, {149, 150, 20}, {400, 150, 20}, {5, 0, 0}};
    for (const auto& [pressure, limit, lit] : cases)
    {
        enemy.countValue = pressure;
        SetPressureLimit(limit);
        Step();
        EXPECT_EQ(TextOf("PressureText"), fmt::format("怪物压力     {} / {}", pressure, limit));
        EXPECT_EQ(CountLitSegments(), lit) << pressure << " of " << limit;
    }
}

TEST_F(HudTest, BossBoxFollowsTheFinalWave)
{
    GameManager& run = StartHud();
    EXPECT_EQ(TextOf("BossText"), "等待哨守");
    DeployHero(HeroType::Vera, SlotA);
    BeginWave(run.TotalWaveCount());
    ASSERT_TRUE(StepUntil([&] { return run.IsFinalWaveBossWarning(); }, 5));
    EXPECT_TRUE(TextOf("BossText").starts_with("首领预告\n"));
    ASSERT_TRUE(StepUntil([&] { return run.BossBattleElapsed() > 2.5f; }, 60));
    EXPECT_NE(TextOf("BossText").find("\n圈 0  增援 "), std::string::npos);
    EXPECT_EQ(TruncatedTexts(), std::vector<std::string>());

    // Fractions are dropped, so 75.9 s is 01:15, and minutes may pass two digits. Negative time
    // reads as zero, and a huge one stops at the largest int: 2147483647 s is 35791394 min and 7
    // s.
    const std::pair<float, const char*> times[]{
        {75.9f, "01:15"}, {6000, "100:00"}, {-4, "00:00"}, {1e30f, "35791394:07"}};
    for (const auto& [seconds, text] : times)
        EXPECT_EQ(BossBox::FormatBossTime(seconds), text);
}

TEST_F(HudTest, PressurePanelKeepsClearOfItsNeighboursOnAnyScreen)
{
    StartHud();
    for (const Vec2i& size : {Vec2i(1920, 1080), Vec2i(1024, 768), Vec2i(3440, 1440), Vec2i(700, 1400)})
    {
        platform.screenSize = size;
        Step();
        const Rect panel = Get("MonsterPressure").ScreenRect();
        EXPECT_GT(panel.x, Get("SentrelRecord").ScreenRect().XMax()) << size.x;
        EXPECT_LT(panel.XMax(), Get("Gold").ScreenRect().x) << size.x;
    }

    // These screens leave no room between the neighbours, so the panel falls to a width of 1
    // instead of zero or less. Drawing is included to take that size through rendering as well.
    for (const Vec2i& size : {Vec2i(100, 1400), Vec2i(0, 0)})
    {
        platform.screenSize = size;
        StepAndDraw();
        EXPECT_EQ(Get("MonsterPressure").Width(), 1.0f);
    }
}

TEST_F(HudTest, PhoneKeepsHudAndCameraInsideTheSafeArea)
{
    UsePhone();
    // 120 + 2280 fills the 2400 pixels of the phone's width, so only the strip on the left lies
    // outside and a single border is needed.
    platform.safeArea = Rect{120, 0, 2280, 1080};
    StartHud();
    EXPECT_TRUE(platform.landscapeLocked);
    EXPECT_NEAR(Get("SafeArea").ScreenRect().x, 120, 0.01f);
    EXPECT_NEAR(Camera::Main()->PixelRect().x, 120, 0.5f);
    EXPECT_NEAR(Get("UnsafeScreenBorder0").ScreenRect().width, 120, 0.01f);
    for (const char* border : {"UnsafeScreenBorder1", "UnsafeScreenBorder2", "UnsafeScreenBorder3"})
        EXPECT_EQ(Find(border), nullptr) << border;

    platform.safeArea = Rect{2000, 0, -500, 1080};
    Step();
    EXPECT_EQ(Find("UnsafeScreenBorder0"), nullptr) << "an inverted area is the whole screen";

    // The valid area brings the border back first. Otherwise its absence after switching the
    // mobile presentation off would prove nothing.
    platform.safeArea = Rect{120, 0, 2280, 1080};
    Step();
    World::Get().FindFirst<GameHudController>()->ConfigureMobilePresentation(false);
    EXPECT_EQ(Find("UnsafeScreenBorder0"), nullptr);
    EXPECT_EQ(Camera::Main()->viewport, (Rect{0, 0, 1, 1}));
}

TEST_F(HudTest, UpgradeButtonFollowsGoldAndLevel)
{
    GameManager& run = StartHud();
    HeroUnit& hero = DeployHero(HeroType::Vera, SlotA);
    Select(hero);
    // One coin short keeps the button off, and the exact cost turns it on.
    for (const int surplus : {-1, 0})
    {
        SetGold(run.GetSelectedHeroUpgradeCost() + surplus);
        Step();
        EXPECT_EQ(IsInteractable("UpgradeButton"), surplus == 0);
    }

    while (hero.level < hero.def->maxLevel)
        hero.Upgrade();
    // With plenty of gold, only the level can be what turns the button off.
    SetGold(100000);
    Step();
    EXPECT_EQ(TextOf("UpgradePreview"), "已达到最高等级");
    EXPECT_EQ(Find("UpgradeButton/Coin"), nullptr);
    EXPECT_FALSE(IsInteractable("UpgradeButton"));

    // The ring's points are in its own space, so one is turned into world space before its
    // distance to the hero is measured. Deselecting disables the renderer without destroying it,
    // and the pointer is used again after that.
    const auto* ring = World::Get().Container().FindInTree("SelectedHeroRange")->Get<LineRenderer>();
    EXPECT_NEAR(Distance(Vec2(ring->Object().TransformPoint(ring->positions[5])), SlotA), hero.stats->range, 1e-3f);
    run.SetSelectedHero(nullptr);
    Step();
    EXPECT_FALSE(ring->IsEnabled());
}

TEST_F(HudTest, SlotsShowIconsAndFallBackToNames)
{
    // Removed before the start, so the dagger has no picture when its slot is filled and the slot
    // must show its name.
    files.Remove("UI/EquipmentIcons/dagger.picture");
    log.ExpectError("equipment/dagger");
    StartHud();
    HeroUnit& hero = DeployHero(HeroType::Vera, SlotA);
    Select(hero);
    const EquippedItemPtr sword = Wear(hero, EquipmentIds::IronSword);
    Wear(hero, EquipmentIds::Dagger);
    Step();
    EXPECT_EQ(TextOf("HeroEquipment"), "装备  2 / 6");
    EXPECT_NE(Find("EquipmentSlot_1/EquipmentSlotSkin"), nullptr);
    EXPECT_EQ(TextOf("EquipmentSlot_1"), "");
    EXPECT_EQ(TextOf("EquipmentSlot_2"), Equipment(EquipmentIds::Dagger)->equipmentName);

    // The dagger moves up into slot 1, which loses its skin because there is no picture to frame,
    // and slot 2 becomes empty.
    Battle().UnequipItem(sword);
    Step();
    EXPECT_EQ(Find("EquipmentSlot_1/EquipmentSlotSkin"), nullptr);
    EXPECT_EQ(TextOf("EquipmentSlot_2"), "空");
}

TEST_F(HudTest, TooltipSwitchesClosesAndFitsEveryHero)
{
    StartHud();
    for (const HeroType type : AllHeroTypes)
    {
        SCOPED_TRACE(ToString(type));
        // The enum value serves as x, so each hero stands in a place of its own.
        HeroUnit& hero = DeployHero(type, {static_cast<float>(type), 20});
        Wear(hero, EquipmentIds::PsionicGrimoire);
        // The previous round ended with its tooltip open, and selecting the next hero has to close
        // it.
        Select(hero);
        EXPECT_EQ(Find("ActiveSkillTooltip"), nullptr) << "another hero closes it";

        Press("PassiveSkillCard");
        EXPECT_EQ(TextOf("ActiveSkillTooltip/Description"), hero.def->passiveSkill.description);
        Press("ActiveSkillCard");
        EXPECT_EQ(TextOf("ActiveSkillTooltip/Title"), "主动 · " + hero.def->activeSkill.skillName);
        const std::string body = TextOf("ActiveSkillTooltip/Description");
        EXPECT_TRUE(body.ends_with("\n符文 0"));
        // Both sides are bools: the text about automatic release is missing for the Earthshaker
        // and present for the other heroes.
        EXPECT_EQ(body.find("蓝自动释放") == std::string::npos, type == HeroType::Earthshaker);
        EXPECT_EQ(TruncatedTexts(), std::vector<std::string>());
    }
    Press("ActiveSkillCard");
    EXPECT_EQ(Find("ActiveSkillTooltip"), nullptr);
}

TEST_F(HudTest, HeroTemplateWithoutARequiredWidgetFailsTheBuild)
{
    // The template exists but lacks a widget the panel needs, so the whole HUD is given up for the
    // old interface. A template file that is missing altogether is different: HudPlayTest plays
    // that setup with the HUD.
    files.Put("UI/SelectedHeroPanel.json", R"({"components": {"WidgetRect": {}, "SelectedHeroPanelView": {}}})");
    log.ExpectError("HeroTitleText");
    EXPECT_TRUE(StartHud().LegacyGuiEnabled());
    EXPECT_EQ(World::Get().FindFirst<GameHudController>(), nullptr);
}

TEST_F(HudTest, MinimapSnapshotHoldsTheTerrainOnly)
{
    const auto snapshotVertices = [] {
        return Get("LiveTerrain").Object().Get<TextureWidget>()->MainTexture()->Page().Drawing()->Vertices().size();
    };
    GameManager& run = StartHud();
    const size_t emptyField = snapshotVertices();
    EXPECT_GT(emptyField, 0u);

    DeployHero(HeroType::Vera, SlotA);
    const EnemyUnit& enemy = SpawnDummy({-9, 5});
    // Binding again with units on the field must neither draw them into the snapshot nor leave
    // their renderers forced off.
    GameHudController::EnsureCreated(&run);
    Step(2);
    EXPECT_EQ(snapshotVertices(), emptyField);
    EXPECT_FALSE(enemy.Object().GetInChildren<Renderer>()->forcedOff);
    // The units appear as one marker each over the snapshot. No road quads are drawn, since the
    // terrain comes from the picture.
    EXPECT_EQ(CountMinimapQuads({0.2f, 0.75f, 1, 1}), 1);
    EXPECT_EQ(CountMinimapQuads({1, 0.35f, 0.15f, 1}), 1);
    EXPECT_EQ(CountMinimapQuads(GameHudMinimapGraphic::Road), 0);
}

TEST_F(HudTest, MinimapWithoutAuthoringOrThemeIsASchematic)
{
    RemoveRunShop();
    RemoveTheme();
    StartOpenField(WithInterface);
    // Without the authoring object there is no terrain picture to show after the next binding, so
    // grass and roads are drawn as plain quads.
    World::Get().FindFirst<EditableMapAuthoring>()->Destroy();
    Step();
    GameHudController::EnsureCreated(&Battle());
    Step(2);
    EXPECT_FALSE(Get("LiveTerrain").Object().Get<TextureWidget>()->IsEnabled());
    EXPECT_EQ(CountMinimapQuads(GameHudMinimapGraphic::Grass), 1);
    EXPECT_GE(CountMinimapQuads(GameHudMinimapGraphic::Road), 12);
    EXPECT_EQ(CountMinimapQuads(GameHudMinimapGraphic::View), 4);
}

} // namespace
} // namespace Keepstone
