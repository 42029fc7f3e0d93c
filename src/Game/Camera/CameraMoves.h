/// The moves that every map camera makes. None of them changes the camera's depth.
#pragma once

#include "Engine/Base/Math.h"

namespace Keepstone
{

class Camera;

namespace CameraMoves
{

void MoveTo(Camera& camera, Vec2 position);
void MoveBy(Camera& camera, Vec2 offset);
float WorldUnitsPerPixel(const Camera& camera);

/// Keeps the view inside the bounds, and centres it on an axis on which it does not fit.
void ClampToBounds(Camera& camera, Vec2 boundsMin, Vec2 boundsMax, bool snapToPixels);

/// Whether the right or the middle button is held.
bool IsMouseDragging();

} // namespace CameraMoves
} // namespace Keepstone
