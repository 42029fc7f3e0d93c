/*
 * Builds a rotation from angles and inverts a map through cross products of its axes.
 */
#include "Engine/Base/Affine.h"

namespace Keepstone
{

Affine Affine::FromAngles(const Vec3& angles)
{
    const Vec2 z = DirectionOf(angles.z);
    Affine aboutZ{.xAxis = {z.x, z.y, 0.0f}, .yAxis = {-z.y, z.x, 0.0f}};
    // A turn about z alone skips both products below.
    if (angles.x == 0.0f && angles.y == 0.0f)
        return aboutZ;

    const Vec2 x = DirectionOf(angles.x);
    const Vec2 y = DirectionOf(angles.y);
    const Affine aboutX{.yAxis = {0.0f, x.x, x.y}, .zAxis = {0.0f, -x.y, x.x}};
    const Affine aboutY{.xAxis = {y.x, 0.0f, -y.y}, .zAxis = {y.y, 0.0f, y.x}};
    return aboutY * aboutX * aboutZ;
}

Affine Affine::Inverse() const
{
    const float determinant = Dot(xAxis, Cross(yAxis, zAxis));
    const float scale = determinant != 0.0f ? 1.0f / determinant : 0.0f;
    const Vec3 rowX = Cross(yAxis, zAxis) * scale;
    const Vec3 rowY = Cross(zAxis, xAxis) * scale;
    const Vec3 rowZ = Cross(xAxis, yAxis) * scale;

    // The scaled cross products are the rows of the inverse, while Affine stores columns, so each
    // axis takes one component from every row.
    Affine inverse{{rowX.x, rowY.x, rowZ.x}, {rowX.y, rowY.y, rowZ.y}, {rowX.z, rowY.z, rowZ.z}};
    // Chosen so that the old origin maps back to zero.
    inverse.origin = -inverse.TransformVector(origin);
    return inverse;
}

} // namespace Keepstone
