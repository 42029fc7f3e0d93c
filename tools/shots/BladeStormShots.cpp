#include "Engine/Render/Camera.h"
#include "Game/Heroes/Skills/HeroSkills.h"
#include "driver/Staging.h"
#include "shots/Studio.h"

#include <fmt/core.h>

namespace Keepstone
{
namespace
{

using namespace Staging;

/// The sword saint in a ring of enemies on the left loop's bottom road, seen close up, channelling its storm.
const Scenario BladeStorm("effects-blade-storm", [](Studio& studio) {
    constexpr float CloseUp = 4.2f;
    constexpr int RingSize = 9;

    studio.Open(BattleScene);
    HoldWaves();
    const std::vector<Vec3>& corners = Battle().BattlePaths().front();
    const Vec2 road = Lerp(Vec2(corners.at(1)), Vec2(corners.at(2)), 0.5f);
    Camera& camera = *Camera::Main();
    camera.orthographicSize = CloseUp;
    camera.Object().SetPosition({road.x, road.y + 0.6f, camera.Object().Position().z});

    HeroUnit& hero = DeployHero(HeroType::SwordSaint, road + Vec2(0.0f, 1.0f), 3);
    for (int index = 0; index < RingSize; ++index)
    {
        const Vec2 offset = Rotated({2.2f + 0.5f * static_cast<float>(index % 3), 0.0f}, 40.0f * index);
        SpawnDummy(road + Vec2(0.0f, 1.0f) + offset * Vec2(1.0f, 0.7f), 1e6f,
                   index % 2 == 0 ? EnemyType::Grunt : EnemyType::Runner);
    }
    studio.StepSeconds(0.5f);

    hero.currentMana = hero.MaxMana();
    bool casting = false;
    for (int frame = 0; frame < 600 && !casting; ++frame)
    {
        studio.Step();
        casting = hero.IsCastingBladeStorm();
    }
    if (!casting)
        throw std::runtime_error("The sword saint never cast its blade storm.");

    // The gather, the sustain between pulses, a pulse's hits, and the last turns before it fades.
    const std::pair<float, const char*> moments[] = {
        {0.12f, "cast"}, {0.3f, "rotation"}, {0.12f, "pulse"}, {0.85f, "turning"}};
    for (const auto& [seconds, name] : moments)
    {
        studio.StepSeconds(seconds);
        studio.Shoot(fmt::format("effects-blade-storm-{}", name));
    }
});

} // namespace
} // namespace Keepstone
