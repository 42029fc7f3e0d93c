/*
 * Draws the minimap by mapping world positions from one rect, MappedWorld, onto the widget's own
 * rect, and runs the same mapping backwards when a press moves the camera. The binding calls store
 * handles and mark the mesh dirty. FillMesh and OnLateFrame share CameraViewIn: with a frame
 * widget bound, the late frame moves that widget, and otherwise the view is outlined in the mesh.
 * Without a bound run neither markers nor a view appear.
 */
#include "UI/Hud/GameHudMinimapGraphic.h"

#include "Engine/Render/Camera.h"
#include "Game/Enemies/EnemyUnit.h"
#include "Game/Heroes/HeroUnit.h"
#include "Game/Run/GameManager.h"
#include "UI/Kit/MapFraction.h"
#include "UI/Kit/Placement.h"

namespace Keepstone
{
namespace
{

struct Marker
{
    float side;
    Color color;
};

constexpr Marker HeroMarker{10.0f, {0.2f, 0.75f, 1.0f, 1.0f}};
constexpr Marker EnemyMarker{6.0f, {1.0f, 0.35f, 0.15f, 1.0f}};
constexpr Marker BossMarker{12.0f, {0.8f, 0.05f, 0.05f, 1.0f}};

constexpr float RoadWidth = 5.0f;
constexpr float ViewLineWidth = 2.5f;
constexpr float FrameMargin = 2.0f;
constexpr float MinFrameSide = 18.0f;

void AddMarker(WidgetMesh& mesh, Vec2 center, const Marker& marker)
{
    mesh.AddQuad(Rect::FromCenter(center, Vec2(marker.side)), marker.color);
}

void AddLine(WidgetMesh& mesh, Vec2 start, Vec2 end, float width, const Color& color)
{
    // Compared with a squared length, so the cut-off is a length of 0.01. A shorter line has no
    // dependable direction to normalize.
    constexpr float MinLengthSquared = 0.0001f;
    if (LengthSquared(end - start) < MinLengthSquared)
        return;
    const Vec2 side = Perpendicular(Normalized(end - start)) * (width / 2.0f);
    const int first = mesh.VertexCount();
    // The corners go round the perimeter, so the two triangles below share the diagonal from the
    // first to the third and together fill the strip.
    for (const Vec2& corner : {start - side, start + side, end + side, end - side})
        mesh.AddVertex(corner, color);
    mesh.AddTriangle(first, first + 1, first + 2);
    mesh.AddTriangle(first, first + 2, first + 3);
}

void AddOutline(WidgetMesh& mesh, const Rect& area, float width, const Color& color)
{
    constexpr std::array Corners{Anchor::BottomLeft, Anchor::BottomRight, Anchor::TopRight, Anchor::TopLeft};
    for (size_t index = 0; index < Corners.size(); ++index)
        AddLine(mesh, area.PointAt(Corners[index]), area.PointAt(Corners[(index + 1) % Corners.size()]), width, color);
}

Vec2 ClampTo(const Rect& area, Vec2 point)
{
    return {Clamp(point.x, area.x, area.XMax()), Clamp(point.y, area.y, area.YMax())};
}

} // namespace

void GameHudMinimapGraphic::Bind(GameManager& run)
{
    manager = run;
    MarkDirty();
}

void GameHudMinimapGraphic::BindViewportFrame(WidgetRect& frame)
{
    viewportFrame = frame;
    frame.Object().SetActive(false);
    MarkDirty();
}

void GameHudMinimapGraphic::SetLiveTerrainCamera(Camera* camera)
{
    liveTerrainCamera = camera;
    MarkDirty();
}

void GameHudMinimapGraphic::OnLateFrame()
{
    if (!viewportFrame)
        return;
    const Rect area = GetRect().LocalRect();
    const std::optional<Rect> view = CameraViewIn(area);
    viewportFrame->Object().SetActive(view.has_value());
    if (!view)
        return;

    // Both corners are clamped into the area less 2 on each side, so a view that reaches past the
    // map keeps its frame within the rect. A view wholly outside collapses onto an edge, and the
    // minimum side of 18 still leaves something to see there.
    const Rect inner = area.Expanded(-FrameMargin);
    const Rect frame = Rect::FromMinMax(ClampTo(inner, view->Min()), ClampTo(inner, view->Max()));
    viewportFrame->anchoredPosition = frame.Center();
    viewportFrame->sizeDelta = {std::max(frame.width, MinFrameSide), std::max(frame.height, MinFrameSide)};
}

void GameHudMinimapGraphic::FillMesh(WidgetMesh& mesh)
{
    const Rect& area = PixelAdjustedRect();
    if (!liveTerrainCamera)
        mesh.AddQuad(area, Grass);
    if (!manager)
        return;

    if (!liveTerrainCamera)
        AddRoutes(mesh, area);
    AddUnits(mesh, area);
    if (const std::optional<Rect> view = viewportFrame ? std::nullopt : CameraViewIn(area))
        AddOutline(mesh, *view, ViewLineWidth, View);
}

Rect GameHudMinimapGraphic::MappedWorld() const
{
    // Markers must use the view that rendered the terrain, or they would not lie on the picture
    // beneath them. The other case dereferences the run, so callers check it first.
    return liveTerrainCamera ? liveTerrainCamera->WorldView() : Rect::FromMinMax(manager->MapMin(), manager->MapMax());
}

std::optional<Rect> GameHudMinimapGraphic::CameraViewIn(const Rect& area) const
{
    const Camera* camera = Camera::Main();
    if (camera == nullptr || !manager)
        return std::nullopt;
    const Rect world = MappedWorld();
    const Rect view = camera->WorldView();
    return Rect::FromMinMax(MapPoint(view.Min(), world, area), MapPoint(view.Max(), world, area));
}

void GameHudMinimapGraphic::AddRoutes(WidgetMesh& mesh, const Rect& area) const
{
    const Rect world = MappedWorld();
    for (const std::vector<Vec3>& route : manager->BattlePaths())
    {
        for (size_t index = 0; index < route.size(); ++index)
        {
            // The modulo joins the last point to the first, which draws the route as a closed
            // loop: of four points, index 3 connects back to point 0.
            AddLine(mesh, MapPoint(route[index], world, area), MapPoint(route[(index + 1) % route.size()], world, area),
                    RoadWidth, Road);
        }
    }
}

void GameHudMinimapGraphic::AddUnits(WidgetMesh& mesh, const Rect& area) const
{
    const Rect world = MappedWorld();
    for (const Handle<HeroUnit>& hero : manager->Heroes())
    {
        if (hero)
            AddMarker(mesh, MapPoint(hero->Position(), world, area), HeroMarker);
    }
    for (const Handle<EnemyUnit>& enemy : manager->Enemies())
    {
        if (enemy)
            AddMarker(mesh, MapPoint(enemy->Position(), world, area), enemy->isBoss ? BossMarker : EnemyMarker);
    }
}

void GameHudMinimapGraphic::MoveCamera(const PointerEvent& event) const
{
    const std::optional<Vec2> point = GetRect().ScreenToLocal(event.position);
    if (!manager || !point)
        return;
    // The press becomes a world position first and a fraction of the map's bounds second, because
    // the shown area can be wider than the map. If the rect shows -10 to 110 of a map from 0 to
    // 100, a press at a quarter of the width is world 20, hence fraction 0.2 and not 0.25.
    const Vec2 target = MapPoint(*point, GetRect().LocalRect(), MappedWorld());
    manager->SetCameraFromMapNormalized(FractionIn(Rect::FromMinMax(manager->MapMin(), manager->MapMax()), target));
}

} // namespace Keepstone
