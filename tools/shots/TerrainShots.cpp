// The map with every kind of unit on it, at the nearest and the farthest zoom.
#include "Engine/Render/Camera.h"
#include "driver/Staging.h"
#include "shots/Studio.h"

namespace Keepstone
{
namespace
{

constexpr float NearestZoom = 4.5f;
constexpr float FarthestZoom = 12.0f;

struct View
{
    std::string_view name;
    Vec2 mapFraction;
    float zoom;
};

constexpr View Views[] = {
    {"terrain-farthest", {0.5f, 0.5f}, FarthestZoom},  {"terrain-gate", {0.5f, 0.8f}, NearestZoom},
    {"terrain-landmarks", {0.5f, 0.55f}, NearestZoom}, {"terrain-farm", {0.0f, 0.45f}, NearestZoom},
    {"terrain-pond", {1.0f, 0.45f}, NearestZoom},      {"terrain-camp", {0.5f, 0.0f}, NearestZoom},
};

/// Two of each enemy in single file, and then the heroes, so that nobody has fallen yet.
void StageParade(Studio& studio)
{
    constexpr int Routes = 3;
    constexpr float SecondsApart = 1.3f;
    Staging::HoldWaves();
    Staging::SetPressureLimit(1000);
    for (size_t index = 0; index < 2 * AllEnemyTypes.size(); ++index)
    {
        Staging::SpawnEnemy(AllEnemyTypes[index % AllEnemyTypes.size()], static_cast<int>(index) % Routes);
        studio.StepSeconds(SecondsApart);
    }

    constexpr Vec2 Posts[] = {{-1, 3}, {3, 3}, {-1, 1}, {3, -1}, {-3, -1}, {5, 1}, {-5, 3}, {7, -3}, {-9, -3}};
    for (size_t index = 0; index < AllHeroTypes.size(); ++index)
        Staging::DeployHero(AllHeroTypes[index], Posts[index]);
}

const Scenario Terrain("terrain", [](Studio& studio) {
    studio.Open(BattleScene);
    StageParade(studio);
    studio.Shoot("terrain-first-view");
    for (const View& view : Views)
    {
        Camera::Main()->orthographicSize = view.zoom;
        Staging::Battle().SetCameraFromMapNormalized(view.mapFraction);
        studio.Shoot(view.name);
    }
});

} // namespace
} // namespace Keepstone
