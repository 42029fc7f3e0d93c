/*
 * Builds a panel that stacks a terrain picture under live markers and keeps the two aligned
 * through one camera. The constructor creates the widgets. Bind then sets up the camera, hands it
 * to picture and markers, and starts the routine that renders the terrain; if the scene has no
 * authored map, the markers go back to the map's bounds. The layout methods later adjust only the
 * panel's scale, position and visibility.
 */
#include "UI/Hud/Minimap.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/Tilemap.h"
#include "Engine/Scene/World.h"
#include "Engine/Widgets/ClipMask.h"
#include "Engine/Widgets/TextureWidget.h"
#include "Engine/Widgets/WidgetLayout.h"
#include "Map/EditableMapAuthoring.h"
#include "UI/Hud/GameHudMinimapGraphic.h"

namespace Keepstone
{
namespace
{

constexpr Vec2 PanelSize{470.0f, 230.0f};
constexpr Placement BesideBuiltInShop = Pinned(Anchor::BottomLeft, {24, 18}, PanelSize);
constexpr Placement BesideRunShop = Pinned(Anchor::BottomRight, {-24, 14}, PanelSize);
constexpr float GapToHeroPanel = 16.0f;

/// What the equipment deck and the margins take of a phone's width.
constexpr float MobileReservedWidth = 892.0f;
constexpr float MinMobileScale = 0.6f;

constexpr Vec2i SnapshotSize{640, 360};
constexpr float SnapshotAspect = static_cast<float>(SnapshotSize.x) / SnapshotSize.y;
constexpr float SnapshotMargin = 1.01f;
constexpr float DefaultCameraZ = -100.0f;

/// Hides everything but the map's ground, props and landmarks for as long as it lives.
class TerrainOnly
{
public:
    explicit TerrainOnly(const EditableMapAuthoring& map)
    {
        const Grid* grid = map.BackgroundGrid();
        const std::array<const SceneObject*, 3> roots{grid != nullptr ? &grid->Object() : nullptr, map.PropsRoot(),
                                                      map.LandmarksRoot()};
        for (Renderer* renderer : Renderer::AllEnabled())
        {
            const auto holdsIt = [&](const SceneObject* root) {
                return root != nullptr && renderer->Object().IsWithin(*root);
            };
            // Renderers that were already forced off are not recorded, so the destructor does not
            // switch on what something else had hidden.
            if (!renderer->forcedOff && std::ranges::none_of(roots, holdsIt))
            {
                hidden.push_back(renderer);
                renderer->forcedOff = true;
            }
        }
    }

    // A copy would show the renderers again at its own end, while the first object still needs
    // them hidden.
    TerrainOnly(const TerrainOnly&) = delete;
    TerrainOnly& operator=(const TerrainOnly&) = delete;

    ~TerrainOnly()
    {
        for (Renderer* renderer : hidden)
            renderer->forcedOff = false;
    }

private:
    // Raw pointers, valid only while no renderer is destroyed. Keep the object's life to one
    // render, with no co_await inside it.
    std::vector<Renderer*> hidden;
};

} // namespace

Minimap::Minimap(const HudContext& hud)
    : context(hud),
      panel(
          hud.kit.CreateFramedPanel(*hud.safeArea, "RouteCompass", hud.runtimeShop ? BesideRunShop : BesideBuiltInShop))
{
    BuildMap();
    BuildFrame();
}

void Minimap::BuildMap()
{
    WidgetRect& viewport = CreateEmptyRect(*panel, "MinimapViewport", Stretched(74, 80, 24, 24));
    viewport.Object().Add<ClipMask>();
    CreateSolidRect(viewport, "MapLetterbox", GameHudMinimapGraphic::Grass, Stretched());

    WidgetRect& content = CreateEmptyRect(viewport, "MapContent", Stretched());
    // Picture and markers share this 640 by 360 shape, so they stay aligned whatever the
    // viewport's proportions; the grass-coloured letterbox shows where the content does not reach.
    content.Object().Add<AspectFitter>().aspectRatio = SnapshotAspect;
    terrainImage = CreateEmptyRect(content, "LiveTerrain", Stretched()).Object().Add<TextureWidget>();
    terrainImage->rayCastTarget = false;
    graphic = CreateEmptyRect(content, "Minimap", Stretched()).Object().Add<GameHudMinimapGraphic>();

    if (const Asset<Sprite>& frame = context.kit.Sprites().MinimapViewport)
        graphic->BindViewportFrame(
            CreatePlate(content, "CameraViewport", frame, {}, Pinned(Anchor::Center, {}, {80, 52})).GetRect());
}

void Minimap::BuildFrame()
{
    const VelmoorSentrelUiTheme& sprites = context.kit.Sprites();
    if (sprites.MinimapFrame)
    {
        // The frame has a window, and must lie above the map rather than under it.
        CreatePlate(*panel, "FrameOverlay", sprites.MinimapFrame, {}, Stretched());
        // Only the panel's own background image is switched off. Deactivating the object would
        // take the map with it.
        panel->Object().Get<ImageWidget>()->SetEnabled(false);
    }

    if (sprites.MinimapCompass)
        CreateImage(*panel, "Compass", sprites.MinimapCompass, Pinned(Anchor::Left, {12, 0}, {68, 84}));
    else
    {
        HaloText(context.kit.CreateText(*panel, "MinimapTitle", "N   路线罗盘",
                                        {20, HudPalette::Outline, TextAlignment::MiddleLeft},
                                        Spanning(Anchor::Top, {0, -10}, {-108, 34})));
    }
}

void Minimap::Bind(GameManager& run, Component& hud)
{
    graphic->Bind(run);
    ConfigureCamera(run, hud.Object());
    terrainImage->SetTexture(camera->target);
    // The target holds no terrain yet; CaptureTerrain shows the picture once it has rendered.
    terrainImage->SetEnabled(false);
    graphic->SetLiveTerrainCamera(camera.Get());
    hud.StartRoutine(CaptureTerrain());
}

void Minimap::ConfigureCamera(const GameManager& run, SceneObject& parent)
{
    if (!camera)
    {
        camera = SceneObject::Create("MinimapSceneCamera", &parent).Add<Camera>();
        // Kept disabled so that it does not draw by itself; CaptureTerrain calls Render by hand.
        camera->SetEnabled(false);
        camera->target = std::make_shared<RenderTexture>("GameHUD_MinimapTerrain", SnapshotSize);
        camera->backgroundColor = GameHudMinimapGraphic::Grass;
    }

    const Camera* main = Camera::Main();
    camera->cullingMask = (main != nullptr ? main->cullingMask : AllLayers) & ~LayerBit(Layer::UI);

    const Rect map = Rect::FromMinMax(run.MapMin(), run.MapMax());
    // At least one unit each way keeps the camera's size above zero on an empty map.
    const float height = std::max(std::abs(map.height), 1.0f);
    const float width = std::max(std::abs(map.width), 1.0f);
    // The orthographic size is half the visible height, so the map's width is first turned into
    // the height it needs. A map 40 wide and 18 high needs 40 / 1.778 = 22.5, which exceeds 18,
    // and gives 1.01 * 22.5 / 2, about 11.36.
    camera->orthographicSize = SnapshotMargin * std::max(height, width / SnapshotAspect) / 2.0f;
    camera->Object().SetPosition({map.Center(), main != nullptr ? main->Object().Position().z : DefaultCameraZ});
}

Routine Minimap::CaptureTerrain()
{
    co_await NextFrame();
    // Scene objects may have been destroyed during the wait, so the handles are tested again.
    if (!camera || !terrainImage)
        co_return;

    if (const auto* map = World::Get().FindFirst<EditableMapAuthoring>())
    {
        const TerrainOnly onlyTerrain(*map);
        camera->Render();
        terrainImage->SetEnabled(true);
    }
    else
        graphic->SetLiveTerrainCamera(nullptr);
}

void Minimap::Refresh()
{
    graphic->MarkDirty();
}

void Minimap::ApplyMobileLayout(float availableWidth)
{
    // A width of 1268 leaves 376 for the panel's 470, a scale of 0.8. Up to 1174 the lower bound
    // of 0.6 holds, and from 1362 the panel has its full size.
    panel->SetScale(Clamp((availableWidth - MobileReservedWidth) / PanelSize.x, MinMobileScale, 1.0f));
}

void Minimap::MakeWayFor(const WidgetRect& heroPanel)
{
    // Starting from the home position on each call keeps the sideways move from adding up, and
    // brings the panel back once the hero panel is gone.
    panel->anchoredPosition = BesideRunShop.position;
    if (context.mobileLayout)
    {
        const GameManager* run = context.run.Get();
        SetShown(*panel, !IsShown(heroPanel) && (run == nullptr || (!run->IsShopOpen() && !run->IsBattleMenuOpen())));
        return;
    }

    SetShown(*panel, true);
    // The hero panel's offset counts from the top of the safe area, so adding the height gives its
    // lower edge from the bottom, as the minimap counts. With height 1080, offset -200 and a panel
    // 650 high the edge is at 230, under 14 + 230 + 16 = 260, and the minimap moves left.
    const float heroBottom = context.safeArea->Height() + heroPanel.anchoredPosition.y - heroPanel.Height();
    if (IsShown(heroPanel) && heroBottom < panel->anchoredPosition.y + panel->Height() + GapToHeroPanel)
        panel->anchoredPosition.x = heroPanel.anchoredPosition.x - heroPanel.Width() - GapToHeroPanel;
}

} // namespace Keepstone
