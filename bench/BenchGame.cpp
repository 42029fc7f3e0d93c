/*
 * Brings the whole game, without a window, to a state worth measuring. The constructor wires the
 * game, loads the scene and takes one frame; after that the battle is either played forward by the
 * autoplayer or staged by hand. Staging's functions take no game as an argument: they act on the
 * battle that is running.
 */
#include "BenchGame.h"

#include "Core/Equipment/ArtifactEquipmentRules.h"
#include "Core/Prototype/PrototypeDatabase.h"
#include "Engine/Resources/ResourceFiles.h"
#include "Map/TowerSlot.h"
#include "driver/Staging.h"

namespace Keepstone
{
namespace
{

constexpr int HeroCount = 12;
constexpr int HeroLevel = 10;
constexpr float EndlessHealth = 1e12f;

/// About the time that a goblin takes for a lap.
constexpr float ArrivalSeconds = 24.0f;

const ResourceFolder& ShippedFiles()
{
    static const ResourceFolder files(ResourceFolder::DefaultPath());
    return files;
}

/// Nearest to the road that every route shares first.
std::vector<Vec3> BestSlots(const GameManager& run)
{
    std::vector<Vec3> slots;
    for (const Handle<TowerSlot>& slot : run.Slots())
        slots.push_back(slot->Object().Position());
    // Only the horizontal distance counts. A stable sort keeps slots at equal distance in the
    // run's own order, so heroes land on the same slots each time.
    std::ranges::stable_sort(slots, {}, [&run](const Vec3& slot) { return std::abs(slot.x - run.EntryJunction().x); });
    return slots;
}

} // namespace

BenchGame::BenchGame(std::string_view scene, Vec2i screenSize, const GameParts& parts) : GameDriver(ShippedFiles())
{
    platform.batchMode = false;
    platform.screenSize = screenSize;
    SetUpGame(runtime, parts);
    if (!runtime.Start(scene))
        throw ContentError("the benchmark's scene is missing");
    Step();
}

void BenchGame::PlayToWave(int wave)
{
    Autoplayer player(*this, {.strategy = "expert", .speed = 4});
    // The condition asks for exactly this wave, so call it while the run is still before it.
    if (!player.PlayUntil([wave](const GameManager& run) { return run.CurrentWaveNumber() == wave; }))
        throw std::runtime_error("the expert lost before the benchmark's wave");
}

void BenchGame::StageHeavyFight(std::span<const std::string_view> artifacts, int enemyCount)
{
    GameManager& run = Staging::Battle();
    Staging::HoldWaves();
    Staging::SetPressureLimit(std::numeric_limits<int>::max());

    const auto routeCount = static_cast<int>(run.BattlePaths().size());
    const EnemyDefinitionPtr goblin = PrototypeDatabase::CreateEnemy(EnemyType::Grunt);
    // One definition serves all the spawns, so its health is set before the first of them.
    goblin->maxHealth = EndlessHealth;
    for (int index = 0; index < enemyCount; ++index)
    {
        Staging::SpawnEnemy(goblin, run.SpawnPoint(), index % routeCount);
        // Spreads the arrivals over one lap. For 150 enemies each step is 24 / 300 = 0.08 s, so
        // one enters every 0.16 s and the last steps end at 24 s.
        Step(2, ArrivalSeconds / static_cast<float>(2 * enemyCount));
    }

    const std::vector<Vec3> slots = BestSlots(run);
    // Runs on from hero to hero. With eight artifacts and six places, the first hero wears 0 to 5
    // and the second 6, 7 and 0 to 3. The list must not be empty, as its size is the divisor.
    size_t nextArtifact = 0;
    for (size_t index = 0; index < HeroCount; ++index)
    {
        HeroUnit& hero = Staging::DeployHero(AllHeroTypes[index % AllHeroTypes.size()], slots.at(index), HeroLevel);
        while (hero.CanEquip())
            Staging::Wear(hero, artifacts[nextArtifact++ % artifacts.size()], ArtifactEquipmentRules::MaxExperience);
    }
    while (run.BattleSpeed() < 4)
        run.CycleBattleSpeed();
}

} // namespace Keepstone
