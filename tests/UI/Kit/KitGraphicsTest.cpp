/*
 * Checks the geometry, colours and layout of the interface's building blocks on a bare canvas,
 * without a battle. Most tests make a graphic of a known size and compare its mesh with numbers
 * worked out by hand. Many of these pick vertices by index, so they rely on the order in which a
 * graphic emits them, and reordering that breaks them even if the picture stays the same. Meshes
 * are read directly after a change, whereas skins and tints that follow another widget need a step
 * first.
 */
#include "Engine/Widgets/WidgetCanvas.h"
#include "Support/EngineTest.h"
#include "UI/Kit/DeploymentPortraitLayout.h"
#include "UI/Kit/EquipmentSlotFrame.h"
#include "UI/Kit/EquipmentSlotGraphic.h"
#include "UI/Kit/GameHudHeroPortraitAlignment.h"
#include "UI/Kit/HudRoundedRectGraphic.h"
#include "UI/Kit/HudWidgetKit.h"
#include "UI/Kit/VelmoorSentrelPanelBorderGraphic.h"
#include "UI/Kit/VelmoorSentrelPaperGraphic.h"

namespace Keepstone
{
namespace
{

constexpr float Tolerance = 1e-3f;

class KitGraphicsTest : public EngineTest
{
protected:
    KitGraphicsTest() { canvas.Object().Add<WidgetCanvas>(); }

    /// Its own coordinates start at its bottom left corner.
    template <typename Graphic>
    Graphic& Make(Vec2 size)
    {
        return CreateEmptyRect(canvas, "Graphic", Pinned(Anchor::BottomLeft, {}, size)).Object().Add<Graphic>();
    }

    // A blank sheet large enough for the parchment's source region, which ends at 17 + 1173 = 1190
    // of its 1200 pixels.
    static Asset<Sprite> Sheet()
    {
        const auto texture = std::make_shared<Texture>("Sheet", std::make_shared<TexturePage>(Vec2i(1200, 500)));
        return Sprite::Create(texture, texture->Bounds(), {});
    }

    WidgetRect& canvas = WidgetRect::Of(SceneObject::Create("Canvas"));
    EquipmentDefinitionPtr sword = std::make_shared<EquipmentDefinition>();
};

TEST_F(KitGraphicsTest, RoundedRectFadesOverOnePixelAndRoundsOnlyTheChosenSides)
{
    auto& graphic = Make<HudRoundedRectGraphic>({100, 20});
    // Far too large, so it is cut to half the shorter side, 10.
    graphic.SetRadius(500);
    graphic.SetRoundLeft(false);

    // A pill's radius of 10 takes 5 steps, so each corner has 6 pairs of an inner and an outer vertex.
    const auto vertices = graphic.Mesh().Vertices();
    // One centre vertex and 4 corners of 6 pairs make 49. Each of the 24 outline steps takes three
    // triangles, or 9 indices: one to the centre and two for the fading edge.
    ASSERT_EQ(vertices.size(), 1u + 4 * 6 * 2);
    EXPECT_EQ(graphic.Mesh().Indices().size(), 4u * 6 * 9);
    // The left side is square, so the first pair sits at the corner itself, with the opaque vertex
    // one pixel inside the transparent one.
    EXPECT_EQ(vertices[1].position, Vec2(1, 19));
    EXPECT_EQ(vertices[2].position, Vec2(0, 20));
    EXPECT_EQ(vertices[1].color.a, 1.0f);
    EXPECT_EQ(vertices[2].color.a, 0.0f);
    // The second corner starts at index 13, so 14 and 24 are the outer vertices of its first and
    // last pairs. Its arc runs from (90, 20) to (100, 10), a radius of 10.
    EXPECT_LT(Distance(vertices[14].position, Vec2(90, 20)), Tolerance);
    EXPECT_LT(Distance(vertices[24].position, Vec2(100, 10)), Tolerance);

    graphic.SetRadius(-3);
    EXPECT_EQ(graphic.Radius(), 0.0f);
    graphic.GetRect().sizeDelta.x = 0;
    EXPECT_EQ(graphic.Mesh().VertexCount(), 0);
}

TEST_F(KitGraphicsTest, SlotBandsAreHairlinesThatShrinkWithATinySlot)
{
    const auto large = Make<EquipmentSlotGraphic>({100, 100}).Mesh().Vertices();
    // Six rings of 8 points and a centre make 49 vertices. Index 40 therefore starts the innermost
    // ring, which lies below the top edge by the sum of the five band widths.
    ASSERT_EQ(large.size(), 49u);
    EXPECT_EQ(large[0].position, Vec2(7, 100));
    EXPECT_EQ(large[0].color.a, 0.0f);
    EXPECT_NEAR(large[40].position.y, 100 - (1 + 0.65f + 1.65f + 0.8f + 0.55f), Tolerance);
    EXPECT_GT(large[16].color.r, large[20].color.r) << "the border is lit from above";

    const WidgetMesh& tiny = Make<EquipmentSlotGraphic>({10, 10}).Mesh();
    // Five bands of 8 quads give 80 triangles, and the fan to the centre adds 8. On a slot of 10
    // the corner cut shrinks from 7 to 2 and the first band from 1 to 0.25.
    EXPECT_EQ(tiny.Indices().size(), 88u * 3);
    EXPECT_EQ(tiny.Vertices()[0].position, Vec2(2, 10));
    EXPECT_NEAR(tiny.Vertices()[8].position.y, 9.75f, Tolerance);
}

TEST_F(KitGraphicsTest, SkinSurroundsABareIconWhateverItsPivot)
{
    ImageWidget& icon = CreateImage(canvas, "Icon", nullptr, Pinned(Anchor::TopRight, {-30, -40}, {48, 48}));
    EquipmentSlotFrame::Apply(icon, nullptr, nullptr);
    EXPECT_EQ(icon.Object().Get<EquipmentSlotFrame>(), nullptr);

    EquipmentSlotFrame::Apply(icon, sword, &icon);
    // Moved after the skin was made, so the step has to bring the skin along.
    icon.GetRect().anchoredPosition.x = -200;
    Step();
    const Handle<EquipmentSlotGraphic> skin = icon.Object().Get<EquipmentSlotFrame>()->SlotGraphic();
    EXPECT_EQ(skin->GetRect().ScreenRect(), icon.GetRect().ScreenRect().Expanded(3));
    // The skin is a sibling placed just before the icon, so it is drawn behind it. Not being a
    // child, it has to be hidden and destroyed along with the icon explicitly.
    EXPECT_EQ(skin->Object().SiblingIndex(), icon.Object().SiblingIndex() - 1);

    SetShown(icon, false);
    EXPECT_FALSE(IsShown(*skin));
    icon.Object().Destroy();
    Step(2);
    EXPECT_FALSE(skin);
}

TEST_F(KitGraphicsTest, AuthoredFrameIsTransparentOnlyWhileItsSlotIsOccupied)
{
    ImageWidget& frame = CreateSolidRect(canvas, "Frame", HudPalette::Sand);
    ImageWidget& icon = CreateImage(frame.GetRect(), "Icon", nullptr);

    EquipmentSlotFrame::Apply(icon, sword, &frame);
    Step(2);
    // Only the alpha goes to zero, and the authored colour returns as soon as the slot is emptied.
    EXPECT_EQ(frame.GetColor(), HudPalette::Sand.WithAlpha(0));
    EXPECT_EQ(frame.Object().Child(0).Name(), "EquipmentSlotSkin");
    EquipmentSlotFrame::Apply(icon, nullptr, &frame);
    EXPECT_EQ(frame.GetColor(), HudPalette::Sand);

    EquipmentSlotFrame::Apply(icon, sword, &frame);
    // The step lets the slot notice the new colour and remember it in place of the first one.
    frame.SetColor(HudPalette::DangerRed);
    Step();
    EquipmentSlotFrame::Apply(icon, nullptr, &frame);
    EXPECT_EQ(frame.GetColor(), HudPalette::DangerRed) << "a colour given meanwhile is the one that comes back";
}

TEST_F(KitGraphicsTest, BorderTilesItsEdgesAndMirrorsEveryOtherTile)
{
    auto& border = Make<VelmoorSentrelPanelBorderGraphic>({600, 300});
    border.SetSourceSprite(Sheet());

    const auto vertices = border.Mesh().Vertices();
    // Two source pixels make one unit, so a 64 pixel corner takes 32. The middle, 1173 - 128 =
    // 1045 pixels, is 522.5 units wide, so 536 units need 2 tiles; 236 units of height need 6
    // tiles of 42.5. Corners have 5 vertices and tiles 4.
    ASSERT_EQ(vertices.size(), 4u * 5 + (2 * 2 + 2 * 6) * 4);
    EXPECT_EQ(vertices[0].position, Vec2(11, 0));
    EXPECT_EQ(vertices[1].position, Vec2(0, 19.5f));
    // Skips the corners' 20 vertices and the 8 of the first tile's two quads. The second tile is
    // cut to 536 - 522.5 = 13.5 units, or 27 source pixels. Its u runs backwards from the right
    // end of the middle, so the pattern meets itself at the seam.
    const auto secondTile = vertices.subspan(20 + 8, 4);
    EXPECT_NEAR(secondTile[2].position.x - secondTile[0].position.x, 13.5f, Tolerance);
    EXPECT_NEAR(secondTile[0].uv.x * 1200, 17 + 1173 - 64, 0.01f);
    EXPECT_NEAR(secondTile[2].uv.x * 1200, 17 + 1173 - 64 - 27, 0.01f);
    EXPECT_FALSE(border.rayCastTarget);
}

TEST_F(KitGraphicsTest, PaperIsCutToItsRect)
{
    auto& paper = Make<VelmoorSentrelPaperGraphic>({400, 200});
    paper.SetSourceSprite(Sheet());

    const auto vertices = paper.Mesh().Vertices();
    // Tiles are 192 units wide and high, so 400 by 200 takes 3 by 2 of them. The last one is cut
    // to 16 by 8, from (384, 192) to the rect's corner.
    ASSERT_EQ(vertices.size(), 3u * 2 * 4);
    EXPECT_EQ(vertices[20].position, Vec2(384, 192));
    EXPECT_EQ(vertices[22].position, Vec2(400, 200));
    EXPECT_EQ(vertices[3].uv, vertices[4].uv) << "neighbours meet at the same source pixel";
}

TEST_F(KitGraphicsTest, ParchmentDrawsNothingRatherThanSomethingWrong)
{
    using Border = VelmoorSentrelPanelBorderGraphic;
    // Each case breaks one condition: 100 + 1173 passes the sheet's 1200 pixels, two corners of
    // 107 exceed the region's 213, a cut of 65 exceeds the corner's 64, and 63 is less than two
    // corners of 32. The last makes tiles so small that their number overflows.
    const std::pair<const char*, void (*)(Border&)> cases[]{
        {"no sprite", [](Border& border) { border.SetSourceSprite(nullptr); }},
        {"a region outside the sprite", [](Border& border) { border.SetSourceRegionPixels({100, 0, 1173, 213}); }},
        {"corners that fill the region", [](Border& border) { border.SetCornerPixels(107); }},
        {"a cut larger than the corner", [](Border& border) { border.SetCornerCutPixels({65, 0}); }},
        {"a rect narrower than two corners", [](Border& border) { border.GetRect().sizeDelta.x = 63; }},
        {"more tiles than an int can count", [](Border& border) { border.SetSourcePixelsPerUnit(1e30f); }},
    };
    for (const auto& [name, spoil] : cases)
    {
        // A new border for each case keeps one case's settings out of the next.
        auto& border = Make<Border>({600, 300});
        border.SetSourceSprite(Sheet());
        spoil(border);
        EXPECT_EQ(border.Mesh().VertexCount(), 0) << name;
    }

    auto& paper = Make<VelmoorSentrelPaperGraphic>({400, 200});
    paper.SetSourceSprite(Sheet());
    paper.SetSourcePixelsPerUnit(1e30f);
    EXPECT_EQ(paper.Mesh().VertexCount(), 0);
}

TEST_F(KitGraphicsTest, PanelNameChoosesSpriteAndRivets)
{
    using Theme = VelmoorSentrelUiTheme;
    const HudWidgetKit kit(Theme::LoadShipped());
    // The member pointer names the theme's sprite a panel should carry. Zero rivets means that no
    // holder is created at all.
    const struct
    {
        std::string name;
        Asset<Sprite> Theme::* sprite;
        int rivets;
        float inset;
    } cases[]{
        {"MonsterPressure", &Theme::PanelTopStatus, 4, 22}, {"DeploymentTray", &Theme::PanelTopStatus, 4, 14},
        {"SelectedHero", &Theme::PanelHeroSidebar, 2, 14},  {"ResultPanel", &Theme::PanelResult, 4, 14},
        {"DragGhost", &Theme::SlotEquipment, 0, 0},         {"RouteCompass", &Theme::MinimapFrame, 0, 0},
    };
    for (const auto& [name, sprite, rivets, inset] : cases)
    {
        SCOPED_TRACE(name);
        const SceneObject& panel = kit.CreateFramedPanel(canvas, name, {}).Object();
        // Guards the comparison below, which would also hold if both sprites were null.
        ASSERT_NE(kit.Sprites().*sprite, nullptr);
        EXPECT_EQ(panel.Get<ImageWidget>()->GetSprite(), kit.Sprites().*sprite);
        const SceneObject* holder = panel.FindChild("Rivets");
        ASSERT_EQ(holder != nullptr ? holder->ChildCount() : 0, rivets);
        if (holder != nullptr)
        {
            EXPECT_EQ(holder->FindChild("RivetBottomRight")->Get<WidgetRect>()->anchoredPosition, Vec2(-inset, inset));
        }
    }
    EXPECT_NE(HudWidgetKit(nullptr).CreateFramedPanel(canvas, "Gold", {}).Object().FindChild("Paper"), nullptr);
}

TEST_F(KitGraphicsTest, LockedButtonIsTintedOnlyWhenThereIsNoSpriteForIt)
{
    for (const bool themed : {true, false})
    {
        const HudWidgetKit kit(themed ? VelmoorSentrelUiTheme::LoadShipped() : nullptr);
        ButtonWidget& button = kit.CreateButton(canvas, "Button", "", {}, {});
        button.interactable = false;
        Step();
        // A themed button changes its sprite when locked, so its tint stays white. Without a
        // theme, the tint is the only sign that it is locked.
        EXPECT_EQ(button.targetGraphic->tint, themed ? Color::White() : HudPalette::Disabled.WithAlpha(0.8f));
    }
}

TEST_F(KitGraphicsTest, PortraitsFitTheirViewportAndDoNotDrift)
{
    WidgetRect& viewport = CreateEmptyRect(canvas, "Viewport", Pinned(Anchor::Center, {}, {120, 120}));
    ImageWidget& portrait = CreateImage(viewport, "Portrait", nullptr);
    DeploymentPortraitLayout::Apply(portrait, HeroType::FireMage);
    // The portrait is wider than its 120 unit viewport and shifted off centre to suit this hero. A
    // type outside the table throws.
    EXPECT_NEAR(portrait.GetRect().Width(), 201.27f, 0.01f);
    EXPECT_LT(Distance(portrait.GetRect().anchoredPosition, Vec2(-6.68f, 0.39f)), 0.01f);
    EXPECT_THROW(DeploymentPortraitLayout::Apply(portrait, static_cast<HeroType>(99)), std::out_of_range);

    ImageWidget& card = CreateImage(canvas, "Card", nullptr, Pinned(Anchor::Top, {0, -8}, {100, 100}));
    // Changing the type and repeating it must both start from the authored position. The result is
    // -8 + 5 = -3 however often it is applied, where offsets that added up would drift.
    for (const HeroType type : {HeroType::RicochetArcher, HeroType::Vera, HeroType::Vera})
        ApplyHeroPortraitScale(card, type);
    EXPECT_NEAR(card.GetRect().anchoredPosition.y, -3.0f, Tolerance);
}

} // namespace
} // namespace Keepstone
