/*
 * Gives the silent form an arrow rain that really exists, on an object of its own, so that its
 * caster has something to pose and stop.
 */
#include "Game/Presentation/HeroEffects.h"

#include "Engine/Scene/SceneObject.h"

namespace Keepstone
{

void ArrowRainEffect::Stop()
{
    stopped = true;
    Object().Destroy();
}

ArrowRainEffect* HeroEffects::PlayArrowRain(HeroUnit& /*caster*/, Vec3 /*center*/, float /*radius*/, float /*duration*/,
                                            int /*contextId*/)
{
    return &SceneObject::Create("ArrowRain").Add<ArrowRainEffect>();
}

} // namespace Keepstone
