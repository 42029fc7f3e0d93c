/*
 * Draws small scenes with the GLES display into an offscreen window and checks both the pixels and
 * the batches behind them. The fixture makes one world unit 32 pixels wide and sizes sprites to
 * one unit, so the tests can work out which sprite covers a point. ColorAt draws a frame and reads
 * one pixel back, while StepAndDraw gives the draw list for checks on batches, vertex ranges and
 * minification. Both move the scene on by a frame.
 */
#include "Platform/GlesDisplay.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Platform/Window.h"
#include "Support/EngineTest.h"

namespace Keepstone
{
namespace
{

constexpr int Side = 64;

/// Draws on a real device, into a square that shows the world from -1 to 1.
class GlesDisplayTest : public EngineTest
{
protected:
    GlesDisplayTest()
    {
        platform.screenSize = {Side, Side};
        camera.orthographicSize = 1;
    }

    static SpriteRenderer& AddSprite(Asset<Texture> texture, const Vec3& position, int order = 0)
    {
        auto& renderer = SceneObject::Create("sprite").Add<SpriteRenderer>();
        renderer.Object().SetPosition(position);
        // As many pixels per unit as the texture is wide makes each sprite one unit wide, whatever
        // its texture: 16 texels at 16 per unit, or 1 at 1.
        renderer.sprite = Sprite::Create(texture, texture->Bounds(), {.pixelsPerUnit = texture->Bounds().width});
        renderer.sortingOrder = order;
        return renderer;
    }

    SpriteRenderer& AddSquare(const Color& color, const Vec3& position, int order = 0)
    {
        SpriteRenderer& renderer = AddSprite(white, position, order);
        renderer.color = color;
        return renderer;
    }

    /// As 0xRRGGBB.
    uint32_t ColorAt(Vec2 world)
    {
        runtime.Step(FrameTime, &display);
        const Vec2i pixel = camera.WorldToScreen({world, 0});
        const Bitmap picture = display.ReadPixels();
        // Screen points count y from the bottom, but the bitmap starts with its top row. Pixel
        // (32, 32) is therefore in row 31, at byte 4 * (31 * 64 + 32) = 8064. The point has to lie
        // inside the shown square, as the index is not checked.
        const uint8_t* rgb = &picture.pixels[4 * static_cast<size_t>((Side - 1 - pixel.y) * Side + pixel.x)];
        return uint32_t{rgb[0]} << 16 | uint32_t{rgb[1]} << 8 | rgb[2];
    }

    // The display is built on the window, so the window has to be declared before it and outlives
    // it.
    Window window{{.size = {Side, Side}, .offscreen = true}};
    GlesDisplay display{window};
    Camera& camera = SceneObject::Create("camera").Add<Camera>();
    Asset<Texture> white = std::make_shared<Texture>(
        "white", std::make_shared<TexturePage>(Bitmap{{1, 1}, PixelFormat::Rgba, {255, 255, 255, 255}}));
};

// All the squares cover the origin. Green wins over red by height although it was added first, and
// blue wins by depth although it stands higher. The additive square is the furthest away, so only
// its order of 1 puts it on top, where red plus blue gives 0xFF00FF; sorted by depth it would
// vanish behind blue.
TEST_F(GlesDisplayTest, SortsByOrderThenDepthThenHeightAndAddsLightInTheSameBatch)
{
    AddSquare(Color::FromHex(0x00FF00), {0, -0.2f, 0});
    AddSquare(Color::FromHex(0xFF0000), {0, 0.2f, 0});
    EXPECT_EQ(ColorAt({0, 0}), 0x00FF00u) << "lower is in front";
    AddSquare(Color::FromHex(0x0000FF), {0, 0.3f, -1});
    EXPECT_EQ(ColorAt({0, 0}), 0x0000FFu) << "nearer is in front";

    const auto additive = std::make_shared<Material>();
    additive->blend = Blend::Additive;
    AddSquare(Color::FromHex(0xFF0000), {0, 0, 5}, 1).material = additive;
    EXPECT_EQ(ColorAt({0, 0}), 0xFF00FFu);
    EXPECT_EQ(StepAndDraw().Batches().size(), 1u);
}

TEST_F(GlesDisplayTest, BlockOverridesTheMaterialThroughVerticesAndUniforms)
{
    files.Put("Shaders/Probe.glsl", "#pragma extra _Red\nuniform float _Green;\n"
                                    "vec4 Shade() { return vec4(extra.x, _Green, 0.0, 1.0); }");
    files.Put("Probe.json", R"({"shader": "Probe", "floats": {"_Red": 1, "_Green": 0}})");
    SpriteRenderer& left = AddSquare({}, {-0.5f, 0, 0});
    SpriteRenderer& right = AddSquare({}, {0.5f, 0, 0});
    left.material = right.material = LoadAsset<Material>("Probe");
    right.properties.SetFloat("_Red", 0);
    EXPECT_EQ(StepAndDraw().Batches().size(), 1u);

    right.properties.SetFloat("_Green", 1);
    EXPECT_EQ(ColorAt({-0.5f, 0}), 0xFF0000u);
    EXPECT_EQ(ColorAt({0.5f, 0}), 0x00FF00u);
}

TEST_F(GlesDisplayTest, EachBatchIsDrawnFromTheVerticesItAdded)
{
    const std::array<uint32_t, 3> colors{0xFF0000, 0x00FF00, 0x0000FF};
    for (size_t index = 0; index < colors.size(); ++index)
    {
        // Shifts the wanted byte to the bottom and lets the cast cut off the rest: 0x00FF00 >> 8
        // is 0xFF.
        const auto channel = [&](int shift) { return static_cast<uint8_t>(colors[index] >> shift); };
        const auto page = std::make_shared<TexturePage>(
            Bitmap{{1, 1}, PixelFormat::Rgba, {channel(16), channel(8), channel(0), 255}});
        // The centres at -0.6, 0 and 0.6 are each covered by one sprite only, although neighbours
        // overlap, so the colours there do not depend on the drawing order.
        AddSprite(std::make_shared<Texture>("plain", page), {0.6f * static_cast<float>(index) - 0.6f, 0, 0});
    }

    const DrawList& frame = StepAndDraw();
    ASSERT_EQ(frame.Batches().size(), colors.size()) << "a page a batch";
    for (const DrawList::Batch& batch : frame.Batches())
    {
        // Indices count through the vertices of the whole frame, not from the start of their
        // batch, and vertexEnd is one past the last vertex.
        for (const uint32_t vertex : frame.Indices().subspan(batch.firstIndex, batch.indexCount))
        {
            EXPECT_GE(vertex, batch.firstVertex);
            EXPECT_LT(vertex, batch.vertexEnd);
        }
    }
    for (size_t index = 0; index < colors.size(); ++index)
        EXPECT_EQ(ColorAt({0.6f * static_cast<float>(index) - 0.6f, 0}), colors[index]);
}

TEST_F(GlesDisplayTest, RenderTextureKeepsTheSceneOfItsMomentUpright)
{
    SpriteRenderer& subject = AddSquare(Color::FromHex(0xFF0000), {0, 0.5f, 0});
    auto& photographer = SceneObject::Create("photographer").Add<Camera>();
    photographer.orthographicSize = 1;
    photographer.backgroundColor = Color::FromHex(0x0000FF);
    photographer.target = std::make_shared<RenderTexture>("photo", Vec2i(32));
    photographer.Render();
    subject.Object().Destroy();
    Step();

    // The photo shows two units of the world on a sprite of one unit, so the red square, centred
    // at 0.5 when it was taken, now appears at 0.25. An upside-down photo would swap the two
    // colours.
    AddSprite(photographer.target, {});
    EXPECT_EQ(ColorAt({0, 0.25f}), 0xFF0000u);
    EXPECT_EQ(ColorAt({0, -0.25f}), 0x0000FFu);
}

TEST_F(GlesDisplayTest, OnlyABatchDrawnBelowItsTexelsCountsAsMinified)
{
    const auto page =
        std::make_shared<TexturePage>(Bitmap{{16, 16}, PixelFormat::Rgba, std::vector<uint8_t>(1024, 255)});
    SpriteRenderer& sprite = AddSprite(std::make_shared<Texture>("square", page), {});
    EXPECT_FALSE(StepAndDraw().Batches()[0].minified) << "16 texels over 32 pixels";
    EXPECT_EQ(ColorAt({0, 0}), 0xFFFFFFu);

    // Narrows the sprite to 8 pixels but leaves it 32 high: one squeezed axis is enough to count.
    sprite.Object().SetLocalScale({0.25f, 1.0f, 1.0f});
    EXPECT_TRUE(StepAndDraw().Batches()[0].minified) << "16 texels over 8 pixels";
    EXPECT_EQ(ColorAt({0, 0}), 0xFFFFFFu);
}

} // namespace
} // namespace Keepstone
