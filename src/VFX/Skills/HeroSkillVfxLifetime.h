// Removes an authored skill effect a while after it appears, on the scaled clock.
#pragma once

#include "Engine/Resources/Fields.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"

#include <algorithm>

namespace Keepstone
{

class HeroSkillVfxLifetime final : public Component
{
public:
    static constexpr float ShortestLifetime = 0.1f;

    /// Seconds.
    float lifetime = 2.0f;

    void Describe(Fields& fields) override { fields("lifetime", lifetime); }

private:
    void OnStart() override { Object().DestroyAfter(std::max(lifetime, ShortestLifetime)); }
};

} // namespace Keepstone
