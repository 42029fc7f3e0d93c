/*
 * Shows damage numbers with views that are used again and again, all drawn by one component. Show
 * takes an idle view, or makes one, starts it and puts it at the end of the active list. OnFrame
 * ages the active views and returns the finished ones to the idle list, while Paint finds the
 * screen point of each active view and has the view draw itself there. A view is owned by one of
 * the two lists at a time. Warmup and Show both go through FindOrCreate, so neither needs any
 * setup before it.
 */
#include "VFX/Feedback/DamageNumberPool.h"

#include "Art/VelmoorSentrelUiTheme.h"
#include "Engine/Base/Clock.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Text/Font.h"
#include "Engine/Widgets/WidgetCanvas.h"
#include "Engine/Widgets/WidgetPainter.h"

namespace Keepstone
{
namespace
{

constexpr std::string_view CriticalIconPath = "UI/Combat/Icon_CriticalDamage";
constexpr Vec2 ReferenceResolution{1920.0f, 1080.0f};
/// A number is drawn while its anchor is no more than this many pixels off the screen.
constexpr float ScreenMargin = 120.0f;

Handle<DamageNumberPool> instance;

Asset<Font> LoadDamageFont()
{
    const auto theme = LoadAsset<VelmoorSentrelUiTheme>(VelmoorSentrelUiTheme::ResourcePath);
    return theme && theme->ChineseFont ? theme->ChineseFont : Font::Default();
}

WidgetRect& CreateCanvas()
{
    WidgetRect& rect = WidgetRect::Create(SceneObject::Create("[Damage Number Pool]"), "Canvas");
    auto& canvas = rect.Object().Add<WidgetCanvas>();
    canvas.SetSortingOrder(DamageNumberPool::CanvasSortingOrder);
    canvas.scaler.referenceResolution = ReferenceResolution;
    canvas.pixelPerfect = true;
    canvas.catchesRays = false;
    return rect;
}

} // namespace

void DamageNumberPool::Warmup()
{
    DamageNumberPool& pool = FindOrCreate();
    // Views on show count too, so a call in mid-fight adds only what is short: with 10 idle and 5
    // showing, 17 are made.
    while (pool.available.size() + pool.active.size() < InitialCapacity)
        pool.available.push_back(std::make_unique<DamageNumberView>());
}

void DamageNumberPool::Show(Vec3 worldPosition, float damage, bool isCritical)
{
    // NaN passes the first test, as comparing it gives false, so the second is needed to keep it
    // out, along with positive infinity.
    if (damage <= 0.0f || !std::isfinite(damage))
        return;
    DamageNumberPool& pool = FindOrCreate();
    if (pool.available.empty())
        pool.available.push_back(std::make_unique<DamageNumberView>());
    pool.active.push_back(std::move(pool.available.back()));
    pool.available.pop_back();
    pool.active.back()->Start(worldPosition, damage, isCritical, pool.spawnSequence++, pool.damageFont.get());
}

void DamageNumberPool::Paint(WidgetPainter& painter)
{
    const Camera* camera = Camera::Main();
    if (camera == nullptr || active.empty())
        return;

    const Rect world = camera->WorldView();
    const Rect pixels = camera->PixelRect();
    const float cameraDepth = camera->Object().Position().z;
    const Rect shown = painter.placement.clip.Expanded(ScreenMargin);
    for (const auto& view : active)
    {
        const Vec2 anchor = pixels.PointAt((Vec2(view->WorldPosition()) - world.Min()) / world.Size());
        if (view->WorldPosition().z <= cameraDepth || !shown.Contains(anchor))
            continue;
        const float scale = view->Scale() * painter.canvasScale;
        // The offset is multiplied by the canvas scale but not by the view's own scale, so the pop
        // swells the number about its centre without moving it.
        painter.placement.toScreen = {.xAxis = {scale, 0.0f, 0.0f},
                                      .yAxis = {0.0f, scale, 0.0f},
                                      .origin = Vec3(anchor + view->Offset() * painter.canvasScale, 0.0f)};
        view->Paint(painter, criticalSprite.get());
    }
}

DamageNumberPool& DamageNumberPool::FindOrCreate()
{
    // The static handle can outlive the pool it names, so a destroyed pool is replaced by a new
    // one here.
    if (instance && !instance->IsDestroyed())
        return *instance;

    WidgetRect& rect = CreateCanvas().CreateChild("Damage Number - NotoSansSC Black");
    rect.Stretch();
    instance = rect.Object().Add<DamageNumberPool>();
    instance->rayCastTarget = false;
    instance->damageFont = LoadDamageFont();
    instance->criticalSprite = LoadAsset<Sprite>(CriticalIconPath);
    return *instance;
}

void DamageNumberPool::OnFrame()
{
    const float deltaTime = Clock::Get().DeltaTime();
    for (auto& view : active)
    {
        if (view->Tick(deltaTime))
            continue;
        if (available.size() < MaxRetainedCount)
            available.push_back(std::move(view));
        // A view that was moved out is null already; for one over the limit this is what frees it.
        // The nulls are erased after the loop, which keeps the rest oldest first.
        view = nullptr;
    }
    std::erase(active, nullptr);
}

} // namespace Keepstone
