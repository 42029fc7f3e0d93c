/*
 * Keeps one game alive across all inputs, because starting it each time would be slow. Put swaps a
 * file and drops the cached assets; PlayBattle starts the battle scene once and afterwards only
 * restarts the run.
 */
#include "Support/FuzzGame.h"

#include "App/GameSetup.h"
#include "Core/ScenePaths.h"
#include "Game/Run/GameManager.h"
#include "autoplay/Autoplayer.h"

#include <stdexcept>

namespace Keepstone
{

FuzzGame& FuzzGame::Get()
{
    // Never destroyed: the engine's own statics may be gone by the time the process ends.
    static FuzzGame& game = *new FuzzGame;
    return game;
}

FuzzGame::FuzzGame()
{
    SetUpGame(driver.runtime, GameParts::RulesOnly());
}

void FuzzGame::Put(const std::string& name, std::span<const uint8_t> bytes)
{
    files.Put(name, std::string(AsText(bytes)));
    Resources::Get().ForgetAll();
}

void FuzzGame::PlayBattle(int frames)
{
    if (!battleStarted)
    {
        if (!driver.runtime.Start(BattleScene))
            throw std::runtime_error("the battle scene does not load");
        // Set only after a successful start, because the other branch needs a running game to
        // restart.
        battleStarted = true;
    }
    else
        GameManager::Instance()->RestartGame();
    driver.Step(2);

    Autoplayer player(driver, {.strategy = "expert", .speed = 4, .checkInvariants = true});
    // Ends early when the game is over, so `frames` is an upper limit.
    for (int frame = 0; frame < frames && !GameManager::Instance()->GameOver(); ++frame)
        player.Step();
}

} // namespace Keepstone
