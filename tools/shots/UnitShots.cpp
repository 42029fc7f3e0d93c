/*
 * Shoots the heroes in one row and the enemies, each already hit once, in another, with one
 * altered boss at the end.
 */
#include "Core/Prototype/PrototypeDatabase.h"
#include "Game/Enemies/RerovivavAnimation.h"
#include "driver/Staging.h"
#include "shots/Studio.h"

namespace Keepstone
{
namespace
{

using namespace Staging;

const Scenario LineUp("units-line-up", [](Studio& studio) {
    studio.Open(BattleScene);
    HoldWaves();

    Vec2 place{-7.0f, 3.0f};
    for (const HeroType type : AllHeroTypes)
    {
        DeployHero(type, place);
        place.x += 2.0f;
    }

    place = {-9.0f, 5.0f};
    for (const EnemyType type : AllEnemyTypes)
    {
        SpawnDummy(place, 200.0f, type).TakeDamage(20.0f);
        place.x += 2.5f;
    }
    const EnemyDefinitionPtr beast = PrototypeDatabase::CreateEnemy(EnemyType::Boss);
    beast->isMiniBoss = true;
    beast->spriteResource = RerovivavAnimation::StaticResourcePath;
    // The loop has already moved the place 2.5 past the last enemy, so the beast stands 3.5 from
    // it. Its definition is changed before this call, which spawns from it.
    SpawnEnemy(beast, place + Vec2(1.0f, 0.0f));

    studio.StepSeconds(1.7f);
    studio.Shoot("units-line-up");
});

} // namespace
} // namespace Keepstone
