/// Lets the mouse or one finger pan the camera on its object, within fixed bounds, when a map is viewed on its own.
/// It steps aside while an enabled run controller exists, since that moves the camera itself.
#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Scene/Component.h"

namespace Keepstone
{

class Camera;

class BoundedMapCamera2D final : public Component
{
public:
    float mousePanSpeed = 0.2f; ///< World units per unit of mouse axis.
    bool enableTouchPan = true;
    bool stabilizeSpriteSampling = true; ///< Keeps the camera on whole screen pixels.

    Vec2 MapMin() const { return mapMin; }
    Vec2 MapMax() const { return mapMax; }

    /// The corners may come in any order.
    void Configure(Vec2 corner, Vec2 oppositeCorner);
    void ClampToBounds();

    void Describe(Fields& fields) override;
    void OnCreate() override { Configure(mapMin, mapMax); }
    void OnFrame() override;
    void OnLateFrame() override;

private:
    void PanByTouch(Camera& camera);

    Vec2 mapMin{-32.0f, -18.0f};
    Vec2 mapMax{32.0f, 18.0f};
    bool touchPanActive = false; ///< The one finger on the screen began on the map.
    Vec2 lastTouchPosition{};
};

} // namespace Keepstone
