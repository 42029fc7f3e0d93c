/*
 * Checks where widgets end up and what they draw. A test builds a small tree under the screen rect
 * and then reads rects, meshes or text layouts directly, which must be up to date without a step.
 * Nested layouts need a Step first, and batches, clipping and refills are judged from the list
 * that StepAndDraw returns. Positions count upwards from the bottom left corner.
 */
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Template.h"
#include "Engine/WidgetTest.h"
#include "Engine/Widgets/ChildLayouts.h"
#include "Engine/Widgets/ClipMask.h"
#include "Engine/Widgets/TextLabel.h"
#include "Engine/Widgets/WidgetGroup.h"

#include <set>

namespace Keepstone
{
namespace
{

using WidgetDrawingTest = WidgetTest;

// Counts how often its mesh is rebuilt. The colour goes into the mesh while the tint is not read
// here, which is why a change of colour costs a fill and a change of tint does not.
class CountingGraphic final : public WidgetGraphic
{
public:
    int fills = 0;

private:
    void FillMesh(WidgetMesh& mesh) override
    {
        ++fills;
        mesh.AddQuad(PixelAdjustedRect(), GetColor());
    }
};

Asset<Sprite> MakeSprite(Vec2i size, const SpriteLayout& layout = {})
{
    const auto texture = std::make_shared<Texture>("Blank", std::make_shared<TexturePage>(size));
    return Sprite::Create(texture, texture->Bounds(), layout);
}

// Needs at least one vertex. It starts from the first vertex because an empty rect at the origin
// would stretch the bounds to include that point.
Rect DrawnBounds(const DrawList& frame)
{
    Rect bounds = Rect::FromCenter(frame.Vertices().front().position, {});
    for (const Vertex& vertex : frame.Vertices())
        bounds = bounds.Including(vertex.position);
    return bounds;
}

TEST_F(WidgetDrawingTest, RectsFollowTheScaledCanvasAtOnceEvenWhileInactive)
{
    canvas.scaler.referenceResolution = Vec2(1920.0f, 1080.0f);
    WidgetRect& panel = screen.CreateChild("Panel");
    panel.Object().SetActive(false);
    panel.Stretch(10.0f, 30.0f, 20.0f, 40.0f);
    WidgetRect& badge = panel.CreateChild("Badge");
    badge.Pin({1.0f, 1.0f}, {-4.0f, -2.0f}, {100.0f, 50.0f});
    badge.SetScale(2.0f);

    platform.screenSize = {1920, 270};
    // The width ratio is 1 and the height ratio 270/1080 = 0.25; the factor is their geometric
    // mean, 0.5. The canvas is therefore 3840 by 540 units, and the margins of 10 + 30 and 20 + 40
    // leave the panel 3800 by 480.
    EXPECT_EQ(canvas.ScaleFactor(), 0.5f);
    EXPECT_EQ(panel.Size(), Vec2(3800.0f, 480.0f));
    // The panel's top right corner is at (3810, 500) units or (1905, 250) pixels. The offset (-4,
    // -2) halves to (-2, -1), and scale 2 cancels the canvas factor, so the badge is 100 by 50
    // pixels and ends at (1903, 249).
    EXPECT_EQ(badge.ScreenRect(), (Rect{1803.0f, 199.0f, 100.0f, 50.0f}));
    // Local points count from the pivot, here the top right corner, in units before scaling, so
    // the bottom left corner is minus the full size.
    EXPECT_EQ(badge.ScreenToLocal({1803.0f, 199.0f}), Vec2(-100.0f, -50.0f));

    badge.SetScale(0.0f);
    // A scale of zero squeezes the widget into a point and cannot be inverted, so there is no
    // local point to return.
    EXPECT_EQ(badge.ScreenToLocal({}), std::nullopt);
    platform.screenSize = {0, 0};
    EXPECT_EQ(canvas.ScaleFactor(), 1.0f);
}

TEST_F(WidgetDrawingTest, ADocumentGivesRectsInShorthandAndACopyKeepsThem)
{
    files.Put("Panel.json", R"({"components": {"WidgetRect": {"area": [10, 20, 300, 200]}}, "children": [
        {"name": "Inner", "components": {"WidgetRect": {"stretch": [1, 2, 3, 4]},
                                         "TextLabel": {"text": "金", "fontSize": 20, "alignment": "LowerRight"}}},
        {"name": "Pinned", "components": {"WidgetRect": {"pin": [1, 0], "position": [-5, 5], "size": [20, 10]}}}]})");
    const SceneObject& panel = Instantiate(*LoadAsset<Template>("Panel"), &screen.Object());

    // The area is given from the top left, so on a screen 1080 high the panel spans x 10 to 310
    // and y 860 to 1060. The stretch margins read left, right, bottom, top: x is 10 + 1, y is 860
    // + 3, and the size shrinks by 3 and 7.
    EXPECT_EQ(panel.Child(0).Get<WidgetRect>()->ScreenRect(), (Rect{11.0f, 863.0f, 297.0f, 193.0f}));
    EXPECT_EQ(panel.Child(1).Get<WidgetRect>()->ScreenRect(), (Rect{285.0f, 865.0f, 20.0f, 10.0f}));
    EXPECT_EQ(panel.Child(0).Get<TextLabel>()->PreferredSize(), Vec2(20.0f, 24.0f));
}

TEST_F(WidgetDrawingTest, SlicedBordersKeepTheirSizeUntilTheRectIsTooSmall)
{
    auto& image = *AddImage(screen, {0.0f, 0.0f, 200.0f, 15.0f}).Object().Get<ImageWidget>();
    image.SetSliced(MakeSprite({64, 64}, {.pixelsPerUnit = 50.0f, .border = {20, 20, 10, 10}}), 2.0f);

    // Sets drop the coordinates shared by neighbouring patches and leave the sorted cut lines.
    std::set<float> columns;
    std::set<float> rows;
    for (const WidgetVertex& vertex : image.Mesh().Vertices())
    {
        columns.insert(vertex.position.x);
        rows.insert(vertex.position.y);
    }
    EXPECT_THAT(columns, testing::ElementsAre(0.0f, 20.0f, 190.0f, 200.0f));
    // The bottom and top borders of 20 and 10 need 30 units but have 15, so both are halved to 10
    // and 5 and the middle row vanishes. The width of 200 has room, so the columns keep their full
    // 20 and 10.
    EXPECT_THAT(rows, testing::ElementsAre(0.0f, 10.0f, 15.0f));
}

TEST_F(WidgetDrawingTest, AnImageKeepsItsAspectTowardsThePivot)
{
    auto& image = *AddImage(screen, {0.0f, 0.0f, 100.0f, 100.0f}).Object().Get<ImageWidget>();
    image.SetSprite(MakeSprite({40, 20}));
    image.SetPreserveAspect(true);
    image.GetRect().pivot = {0.5f, 0.5f};
    // A 2:1 picture fills the width of 100 and gets a height of 50. Mesh positions count from the
    // pivot, so a centred pivot puts the picture evenly around zero.
    EXPECT_EQ(image.Mesh().Bounds(), (Rect{-50.0f, -25.0f, 100.0f, 50.0f}));
}

TEST_F(WidgetDrawingTest, AMeshIsFilledAgainOnlyWhenItMust)
{
    canvas.pixelPerfect = true;
    auto& graphic = AddRect(screen, {10.3f, 10.6f, 50.0f, 50.0f}).Object().Add<CountingGraphic>();
    EXPECT_EQ(DrawnBounds(StepAndDraw()), (Rect{10.0f, 11.0f, 50.0f, 50.0f}));

    // Applies one change, draws a frame and returns the fills it caused. Resetting the count keeps
    // the cases independent of each other.
    const auto fillsAfter = [&](auto change) {
        change();
        StepAndDraw();
        return std::exchange(graphic.fills, 0);
    };
    graphic.fills = 0;
    EXPECT_EQ(fillsAfter([&] { graphic.SetColor(Color::White()); }), 0);
    // Moving needs no refill, even though the left edge goes from 10.3, which rounds down, to
    // 17.7, which rounds up.
    EXPECT_EQ(fillsAfter([&] { graphic.GetRect().anchoredPosition.x += 7.4f; }), 0);
    EXPECT_EQ(fillsAfter([&] { graphic.tint = Color::Black(); }), 0);
    EXPECT_EQ(fillsAfter([&] { graphic.SetColor(Color::Black()); }), 1);
    EXPECT_EQ(fillsAfter([&] { graphic.GetRect().sizeDelta.x = 60.0f; }), 1);
    EXPECT_EQ(fillsAfter([&] { canvas.scaler.referenceResolution = Vec2(960.0f, 540.0f); }), 1);
}

TEST_F(WidgetDrawingTest, PicturesShapesAndTextShareOneBatchAcrossAMask)
{
    WidgetRect& window = AddImage(screen, {100.0f, 100.0f, 50.0f, 30.0f});
    window.Object().Add<ClipMask>();
    window.Object().Add<WidgetGroup>().alpha = 0.5f;
    WidgetRect& picture = AddImage(window, {-50.0f, -50.0f, 200.0f, 200.0f});
    picture.Object().Get<ImageWidget>()->SetSprite(MakeSprite({8, 8}));
    picture.Object().SetLocalRotation(10.0f);
    auto& label = AddRect(window, {-20.0f, 0.0f, 400.0f, 30.0f}).Object().Add<TextLabel>();
    label.SetText("装备商店");
    label.effects.outlineWidth = 0.2f;

    const DrawList& frame = StepAndDraw();
    ASSERT_EQ(frame.Batches().size(), 1u);
    EXPECT_NE(frame.Batches()[0].state.page, nullptr);
    EXPECT_NE(frame.Batches()[0].state.glyphs, nullptr);
    // The picture is larger than the window and rotated, and the label sticks out on both sides,
    // so the mask has to cut the shapes themselves. With no vertex outside the window, clipping
    // needs no batch of its own. The group's alpha reaches each vertex, the window's own image
    // included.
    for (const Vertex& vertex : frame.Vertices())
    {
        EXPECT_TRUE(window.ScreenRect().Expanded(0.01f).Contains(vertex.position));
        EXPECT_EQ(vertex.color.a, 0.5f);
    }
}

TEST_F(WidgetDrawingTest, ALabelNoticesChangesOfTextStyleAndRect)
{
    auto& label = AddRect(screen, {0.0f, 0.0f, 100.0f, 100.0f}).Object().Add<TextLabel>();
    label.style.fontSize = 10.0f;
    label.Print("{}商店", "装备");
    EXPECT_EQ(label.PreferredSize().x, 40.0f);
    // The style is a plain field without a setter, so the label has to spot the difference when it
    // is next asked for its size or layout.
    label.style.fontSize = 20.0f;
    EXPECT_EQ(label.PreferredSize().x, 80.0f);
    EXPECT_LT(label.Layout().InkBounds()->height, 24.0f);
    // At size 20 the four characters need 80 units and fit the width of 100 on one line. A width
    // of 50 holds two, so the text wraps and its ink grows taller than one line of 24.
    label.GetRect().sizeDelta.x = 50.0f;
    EXPECT_GT(label.Layout().InkBounds()->height, 24.0f);
    label.SetText("");
    EXPECT_TRUE(label.Layout().Glyphs().empty());
}

TEST_F(WidgetDrawingTest, NestedLayoutsSettleInOneFrame)
{
    WidgetRect& list = screen.CreateChild("List");
    list.PlaceFromTopLeft({0.0f, 0.0f, 220.0f, 0.0f});
    auto& column = list.Object().Add<StackLayout>();
    column.padding = {10.0f, 10.0f, 10.0f, 10.0f};
    column.spacing = 8.0f;
    column.expandWidth = true;
    list.Object().Add<ContentFitter>().fitHeight = true;

    WidgetRect& row = list.CreateChild("Row");
    row.Object().Add<StackLayout>().direction = Horizontal;
    auto& iconHints = row.CreateChild("Icon").Object().Add<LayoutHints>();
    iconHints.minWidth = 120.0f;
    auto& label = row.CreateChild("Label").Object().Add<TextLabel>();
    label.style.fontSize = 20.0f;
    label.SetText("装备商店招募");
    list.CreateChild("Hidden").Object().SetActive(false);
    list.CreateChild("Ignored").Object().Add<LayoutHints>().ignoreLayout = true;

    WidgetRect& grid = list.CreateChild("Grid");
    auto& cells = grid.Object().Add<CellLayout>();
    cells.columns = 2;
    cells.cellSize = {50.0f, 30.0f};
    cells.spacing = {10.0f, 4.0f};
    cells.alignment = {0.5f, 0.0f};
    for (int index = 0; index < 3; ++index)
        grid.CreateChild("Cell");
    Step();

    // Padding leaves 200 of the 220 units, and the icon takes 120 of them. The label gets 80 for
    // text 120 wide, so it wraps into two lines of 24. Its height depends on the width it is
    // given, so widths have to settle before heights within the one step.
    EXPECT_EQ(label.GetRect().ScreenRect(), (Rect{130.0f, 1022.0f, 80.0f, 48.0f}));
    // Two columns take 110 of the 200 units, and centring adds 45 to the padding of 10. The third
    // cell opens the second row, whose bottom is the bottom of the grid.
    EXPECT_EQ(WidgetRect::Of(grid.Object().Child(2)).ScreenRect(), (Rect{55.0f, 950.0f, 50.0f, 30.0f}));
    // There is a single gap of 8: the inactive and the ignored child add neither height nor
    // spacing.
    EXPECT_EQ(list.Height(), 10.0f + 48.0f + 8.0f + 64.0f + 10.0f);
}

} // namespace
} // namespace Keepstone
