/*
 * Checks the Autoplayer's invariant checking from both sides. Ordinary play by several strategies
 * must not trip it, and a run that is damaged on purpose must stop with a message naming the
 * broken rule. The damage is done to the live run between two steps, once play has reached a state
 * that offers a hero and an item to damage.
 */
#include "Game/Enemies/EnemyUnit.h"
#include "Game/Heroes/HeroUnit.h"
#include "Game/Run/GameManager.h"
#include "Game/Run/RunSystems.h"
#include "Map/TowerSlot.h"
#include "Support/BattleTest.h"
#include "autoplay/Autoplayer.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Keepstone
{
namespace
{

class RunInvariantsTest : public BattleTest
{
};

TEST_F(RunInvariantsTest, EveryStrategyKeepsThemThroughTheEarlyWaves)
{
    StartBattle();
    for (const char* strategy : {"random", "expert", "casual"})
    {
        Battle().RestartGame();
        Step(2);
        Autoplayer player(*this, {.strategy = strategy, .seed = 3, .speed = 4, .checkInvariants = true});
        EXPECT_NO_THROW(player.PlayUntil([](const GameManager& run) { return run.CurrentWaveNumber() == 6; }))
            << strategy;
    }
}

TEST_F(RunInvariantsTest, AnyBrokenOneStopsThePlay)
{
    struct Case
    {
        const char* rule; ///< What the message says.
        std::function<void(GameManager&)> breakIt;
    };
    const std::vector<Case> cases{
        {"where its kills, coins and stage came to",
         [](GameManager& run) {
             // Earns a coin for each kill on top of the usual reward. Nothing is wrong until
             // something dies, so a dummy is put right beside the first hero.
             run.EnemyKilled.Listen([&run](EnemyUnit&) { run.Systems().world.treasury.Earn(1); });
             const Vec3 hero = run.Heroes()[0]->Position();
             SpawnDummy({hero.x + 0.5f, hero.y}, 1.0f);
         }},
        {"is held twice", [](GameManager& run) { run.Systems().world.inventory.Add(run.Heroes()[0]->equipment[0]); }},
        {"names two items",
         [](GameManager& run) { GiveItem("dagger")->instanceId = run.Heroes()[0]->equipment[0]->instanceId; }},
        {"stands on a slot that does not hold it", [](GameManager& run) { run.Heroes()[0]->slot->occupant = {}; }},
        {"a slot holds a hero that the run does not list",
         [](GameManager& run) {
             // Marks just the first free slot and leaves, without giving it an occupant.
             for (const Handle<TowerSlot>& slot : run.Slots())
                 if (!slot->occupied)
                     return void(slot->occupied = true);
         }},
        {"full health is nan", [](GameManager&) { SpawnDummy({30, 30}).maxHp = NAN; }},
    };

    StartBattle();
    for (const Case& broken : cases)
    {
        Battle().RestartGame();
        Step(2);
        Autoplayer player(*this, {.strategy = "expert", .seed = 2, .checkInvariants = true});
        // The cases use the first hero and its first item without checking, so both must exist
        // before anything is broken.
        ASSERT_TRUE(player.PlayUntil([](const GameManager& run) {
            return !run.Heroes().empty() && !run.Heroes()[0]->equipment.empty() && run.CurrentWaveNumber() >= 2;
        }));
        broken.breakIt(Battle());
        // Stays empty if nothing is thrown, and the check below then fails with the name of the
        // rule that went unnoticed.
        std::string message;
        try
        {
            // One step may be too few, since the extra coin shows only after a kill.
            for (int frame = 0; frame < 120; ++frame)
                player.Step();
        }
        catch (const InvariantBroken& broken)
        {
            // Within this handler the name means the exception; after it, the case again.
            message = broken.what();
        }
        EXPECT_THAT(message, testing::HasSubstr(broken.rule));
    }
}

} // namespace
} // namespace Keepstone
