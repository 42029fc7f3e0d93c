/*
 * Maps points between the world, the viewport and the screen, and draws the renderers a camera
 * sees. The pixel rectangle gives the aspect, which gives the world view, all computed on demand,
 * so a resized screen or target takes effect at once. Draw opens a pass, queues the visible
 * renderers, sorts them and lets each add to the same list. The queue is static and shared by all
 * cameras, so a renderer's Draw must not start another camera's.
 */
#include "Engine/Render/Camera.h"

#include "Engine/Base/Platform.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Renderer.h"

#include <bit>

namespace Keepstone
{
namespace
{

/// A renderer's place in the queue, as integers that compare like its sorting rules.
struct QueueEntry
{
    explicit QueueEntry(const Renderer& queued)
        : sorting(Join(Ascending(queued.sortingLayer), Ascending(queued.sortingOrder))),
          depth(Join(Descending(queued.Object().Position().z), Descending(queued.Object().Root().LocalPosition().y))),
          id(queued.Id()),
          renderer(&queued)
    {
    }

    bool operator<(const QueueEntry& other) const
    {
        return std::tie(sorting, depth, id) < std::tie(other.sorting, other.depth, other.id);
    }

    static constexpr uint32_t SignBit = 0x80000000u;
    static uint64_t Join(uint32_t high, uint32_t low) { return uint64_t{high} << 32 | low; }
    // Flipping the sign bit makes unsigned order match signed order: -1 becomes 0x7FFFFFFF and 0
    // becomes 0x80000000.
    static uint32_t Ascending(int value) { return static_cast<uint32_t>(value) ^ SignBit; }

    /// Unlike the floats themselves, these keys have a total order even when a value is NaN.
    static uint32_t Descending(float value)
    {
        const auto bits = std::bit_cast<uint32_t>(value + 0.0f); // Adding zero makes -0 and 0 the same.
        // Positive values are inverted into the lower half and negative ones already ascend in the
        // upper: 2, 1 and -1 give 0x3FFFFFFF, 0x407FFFFF and 0xBF800000.
        return (bits & SignBit) != 0 ? bits : ~(bits | SignBit);
    }

    uint64_t sorting;
    uint64_t depth;
    // Settles ties, as std::sort does not keep equal entries in order.
    uint64_t id;
    const Renderer* renderer;
};

float Fraction(float value, float start, float length)
{
    return length != 0.0f ? (value - start) / length : 0.5f;
}

Vec2 FractionOf(const Rect& rect, Vec2 point)
{
    return {Fraction(point.x, rect.x, rect.width), Fraction(point.y, rect.y, rect.height)};
}

} // namespace

Camera* Camera::Main()
{
    Camera* main = nullptr;
    for (Camera* camera : AllEnabled())
    {
        if (camera->isMain && (main == nullptr || camera->Id() < main->Id()))
            main = camera;
    }
    return main;
}

void Camera::DrawAll(DrawList& list)
{
    static std::vector<const Camera*> cameras;
    // A copy is sorted so that the roster keeps its own order.
    cameras.assign(AllEnabled().begin(), AllEnabled().end());
    std::ranges::sort(cameras, {}, [](const Camera* camera) { return std::pair(camera->depth, camera->Id()); });
    for (const Camera* camera : cameras)
    {
        if (!camera->target)
            camera->Draw(list);
    }
}

Rect Camera::PixelRect() const
{
    const Vec2 size = target ? target->Bounds().Size() : Vec2(Platform::Get().ScreenSize());
    const auto toPixel = [size](Vec2 point) {
        return Vec2(std::round(point.x * size.x), std::round(point.y * size.y));
    };
    // Rounding the corners rather than the size leaves no gap between neighbours: two halves of
    // 101 pixels meet at 51.
    return Rect::FromMinMax(toPixel(viewport.Min()), toPixel(viewport.Max()));
}

float Camera::Aspect() const
{
    const Rect pixels = PixelRect();
    return pixels.IsEmpty() ? 1.0f : pixels.width / pixels.height;
}

Rect Camera::WorldView() const
{
    // With a size of 5 and an aspect of 1.6 the view is 16 by 10 units.
    return Rect::FromCenter(Object().Position(), Vec2(Aspect(), 1.0f) * (2.0f * orthographicSize));
}

Vec2 Camera::WorldToViewport(const Vec3& world) const
{
    return FractionOf(WorldView(), world);
}

Vec3 Camera::ScreenToWorld(Vec2 point) const
{
    return ViewportToWorld(FractionOf(PixelRect(), point));
}

bool Camera::Sees(const Vec3& world, float margin) const
{
    // Measured from the centre, the view ends at 0.5 on every side, so one comparison covers all
    // four edges.
    const Vec2 offCenter = WorldToViewport(world) - 0.5f;
    return std::max(std::abs(offCenter.x), std::abs(offCenter.y)) <= 0.5f + margin && world.z > Object().Position().z;
}

void Camera::Render() const
{
    if (target)
        Draw(target->BeginDrawing());
}

void Camera::Describe(Fields& fields)
{
    fields("orthographicSize", orthographicSize);
    fields("viewport", viewport);
    fields("backgroundColor", backgroundColor);
    fields("cullingMask", cullingMask);
    fields("depth", depth);
    fields("isMain", isMain);
}

void Camera::Draw(DrawList& list) const
{
    const Rect view = WorldView();
    // The pass has to be open before any renderer draws, because batches are counted in the last
    // pass.
    list.BeginPass(PixelRect(), view, backgroundColor);

    static std::vector<QueueEntry> queue;
    queue.clear();
    for (const Renderer* renderer : Renderer::AllEnabled())
    {
        const bool onLayer = (cullingMask & LayerBit(renderer->Object().GetLayer())) != 0;
        if (onLayer && !renderer->forcedOff && renderer->IsVisibleIn(view))
            queue.emplace_back(*renderer);
    }
    std::sort(queue.begin(), queue.end());
    for (const QueueEntry& entry : queue)
        entry.renderer->Draw(list);
}

} // namespace Keepstone
