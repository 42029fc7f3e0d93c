#include "Core/Data/EquipmentIds.h"
#include "Core/Equipment/ArtifactEquipmentRules.h"
#include "Core/Equipment/EquipmentAuraRules.h"
#include "Engine/Render/Camera.h"
#include "driver/ShownClips.h"
#include "driver/Staging.h"
#include "shots/Studio.h"

#include <fmt/core.h>

namespace Keepstone
{
namespace
{

using namespace Staging;
using namespace EquipmentIds;
using ArtifactEquipmentRules::MaxStage;
using ArtifactEquipmentRules::Thresholds;

constexpr float CloseUp = 4.5f;
constexpr float Health = 1e7f;

/// A fresh battle without waves, seen close up.
void OpenField(Studio& studio, Vec2 center, float viewSize = CloseUp)
{
    if (GameManager::Instance() == nullptr)
        studio.Open(BattleScene);
    else
        Battle().RestartGame();
    studio.Step(2);
    HoldWaves();
    SetPressureLimit(std::numeric_limits<int>::max());

    Camera& camera = *Camera::Main();
    camera.orthographicSize = viewSize;
    camera.Object().SetPosition(Vec3(center, camera.Object().Position().z));
}

/// Stands enemies along the bottom road.
void LineUpEnemies(float fromX, int count)
{
    constexpr std::array Types{EnemyType::Grunt, EnemyType::Runner, EnemyType::Tank};
    for (int index = 0; index < count; ++index)
        SpawnDummy({fromX + 1.3f * static_cast<float>(index), index % 2 == 0 ? -7.5f : -6.9f}, Health,
                   Types[index % 3]);
}

/// Plays on until a clip of that name is at its fullest.
void AwaitClip(Studio& studio, const std::string& name)
{
    constexpr int LongestWait = 60 * 120;
    constexpr int FramesToFullest = 7;
    for (int frame = 0; ShownClips(name).empty(); ++frame)
    {
        if (frame == LongestWait)
            throw std::runtime_error("The clip " + name + " never played.");
        studio.Step();
    }
    studio.Step(FramesToFullest);
}

const Scenario ArtifactStages("effects-artifacts", [](Studio& studio) {
    for (const std::string_view id : Artifacts)
    {
        for (int stage = 0; stage <= MaxStage && !EquipmentAuraRules::IsAura(id); ++stage)
        {
            OpenField(studio, {-5.0f, -6.5f});
            LineUpEnemies(-6.0f, 4);
            Wear(DeployHero(HeroType::Vera, {-9.0f, -5.0f}), id, Thresholds[stage]);
            AwaitClip(studio, fmt::format("{}_Stage{}", id, stage));
            studio.Shoot(fmt::format("effects-{}-stage{}", id, stage));
        }
    }
});

const Scenario Auras("effects-auras", [](Studio& studio) {
    OpenField(studio, {-5.0f, -4.0f});
    for (int stage = 0; stage <= MaxStage; ++stage)
    {
        const float x = -9.0f + 2.0f * static_cast<float>(stage);
        Wear(DeployHero(HeroType::SwordSaint, {x, -3.0f}), ArcaneLens, Thresholds[stage]);
        Wear(DeployHero(HeroType::IceMage, {x, -5.0f}), AfflictionPrism, Thresholds[stage]);
    }
    studio.StepSeconds(0.6f);
    studio.Shoot("effects-auras");
});

const Scenario Items("effects-items", [](Studio& studio) {
    OpenField(studio, {-5.0f, -6.0f});
    LineUpEnemies(-9.0f, 7);
    const std::pair<HeroType, std::array<std::string_view, 3>> loadouts[] = {
        {HeroType::SwordSaint, {IronSword, Dagger, BreachSpike}},
        {HeroType::Vera, {EagleBow, EndlessBlade, FrostEmblem}},
        {HeroType::RicochetArcher, {Quiver, HandAxe, LightningGem}},
        {HeroType::FireMage, {ArcaneCrystal, HeavyWarblade, HunterEye}},
    };
    float x = -9.0f;
    for (const auto& [type, items] : loadouts)
    {
        HeroUnit& hero = DeployHero(type, {std::exchange(x, x + 2.0f), -5.0f});
        for (const std::string_view id : items)
            Wear(hero, id);
    }
    AwaitClip(studio, "frost_emblem");
    studio.Shoot("effects-items");
});

const Scenario DenseFight("effects-dense-fight", [](Studio& studio) {
    constexpr int HeroCount = 9;
    constexpr int ArtifactsEach = 3;
    constexpr int EnemyCount = 70;
    constexpr std::array Types{EnemyType::Grunt, EnemyType::Runner, EnemyType::Grunt,  EnemyType::Tank,
                               EnemyType::Elite, EnemyType::Shaman, EnemyType::Drummer};

    OpenField(studio, {1.0f, 0.0f}, 9.0f);
    for (int index = 0; index < EnemyCount; ++index)
    {
        EnemyUnit& enemy = SpawnEnemy(Types[index % Types.size()], index % 2 * 2);
        enemy.maxHp = enemy.currentHp = Health;
        studio.StepSeconds(0.4f);
    }
    for (int index = 0; index < HeroCount; ++index)
    {
        const Vec2 point{index % 2 == 0 ? -1.0f : 3.0f,
                         5.0f - 2.0f * static_cast<float>(index / 2) - (index > 3 ? 2 : 0)};
        HeroUnit& hero = DeployHero(static_cast<HeroType>(index), point, 8);
        for (int slot = 0; slot < ArtifactsEach; ++slot)
            Wear(hero, Artifacts[(index + 3 * slot) % Artifacts.size()], Thresholds[MaxStage - slot % 2]);
    }
    for (const char* name : {"effects-dense-fight-1", "effects-dense-fight-2"})
    {
        studio.StepSeconds(4.0f);
        studio.Shoot(name);
    }
});

} // namespace
} // namespace Keepstone
