// An orthographic view along +z, centred on its object. Screen points are pixels from the bottom left, and viewport
// points fractions of the camera's own rectangle.
#pragma once

#include "Engine/Base/Ray.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/RosterComponent.h"
#include "Engine/Scene/SceneObject.h"

namespace Keepstone
{

constexpr uint32_t AllLayers = ~0u;

constexpr uint32_t LayerBit(Layer layer)
{
    return 1u << static_cast<uint32_t>(layer);
}

class Camera final : public RosterComponent<Camera>
{
public:
    /// Half the height of the view, in world units.
    float orthographicSize = 5.0f;

    /// The fraction of the screen, or of the target, that it fills.
    Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};
    Color backgroundColor = Color::Black();
    uint32_t cullingMask = AllLayers;

    /// Cameras draw in ascending depth.
    int depth = 0;
    bool isMain = false;

    /// With a target the camera draws only when Render is called.
    std::shared_ptr<RenderTexture> target;

    /// The oldest enabled camera with `isMain`; none when there is none.
    static Camera* Main();

    /// Draws every enabled camera without a target.
    static void DrawAll(DrawList& list);

    Rect PixelRect() const;

    /// Width over height; 1 while there are no pixels.
    float Aspect() const;
    Rect WorldView() const;

    /// World points are on the plane z = 0.
    Vec2 WorldToViewport(const Vec3& world) const;
    Vec3 ViewportToWorld(Vec2 point) const { return {WorldView().PointAt(point), 0.0f}; }
    Vec2 WorldToScreen(const Vec3& world) const { return PixelRect().PointAt(WorldToViewport(world)); }
    Vec3 ScreenToWorld(Vec2 point) const;
    Ray ScreenRay(Vec2 point) const { return {.origin = {Vec2(ScreenToWorld(point)), Object().Position().z}}; }

    /// Whether the point is in front of the camera and in its view, widened on each side by a fraction of it.
    bool Sees(const Vec3& world, float margin) const;

    /// Draws the scene as it is now into the target, even while disabled.
    void Render() const;

    void Describe(Fields& fields) override;

private:
    void Draw(DrawList& list) const;
};

} // namespace Keepstone
