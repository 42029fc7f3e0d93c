// The bar over an enemy's head: two sprites on child objects, of which the fill shrinks toward the left.
#pragma once

#include "Engine/Base/Handle.h"
#include "Engine/Base/Math.h"

namespace Keepstone
{

class SceneObject;

class EnemyHealthBar
{
public:
    static constexpr int BackgroundSortingOrder = 100;
    static constexpr int FillSortingOrder = 101;

    /// `top` is the height of the figure, in the owner's own units.
    void Create(SceneObject& owner, float top, bool isBoss);
    /// Costs nothing when the ratio is the one already shown.
    void Show(float healthRatio);
    /// The bar's height above the owner's origin, in the owner's own units.
    float Y() const { return healthBarY; }

private:
    Handle<SceneObject> hpFill;
    Vec3 hpFillFullScale{1.0f};
    float hpFillFullWidth = 0.0f;
    float healthBarY = 0.0f;
    float shownRatio = 1.0f;
};

} // namespace Keepstone
