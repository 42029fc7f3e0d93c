/*
 * Photographs the battlefield at its opening and at several stages of one automatically played
 * run. The run's shots share a single player that continues from where the last shot left it, so
 * they must stay in the order in which a run reaches them.
 */
#include "autoplay/Autoplayer.h"
#include "driver/Staging.h"
#include "shots/Studio.h"

namespace Keepstone
{
namespace
{

const Scenario Opening("battlefield-opening", [](Studio& studio) {
    studio.Open(BattleScene);
    studio.Shoot("battlefield-opening");
});

/// The stages of one run as the expert really plays it.
const Scenario WholeRun("run", [](Studio& studio) {
    studio.Open(BattleScene);
    Autoplayer player(studio, {.firstHero = HeroType::SwordSaint, .speed = 4, .framesPerSecond = 30});
    const auto shootWhen = [&](std::string_view name, const std::function<bool(const GameManager&)>& reached) {
        // A run that ends early fails the scenario, so no picture is saved under the name of a
        // stage that was not reached.
        if (!player.PlayUntil(reached))
            throw std::runtime_error("the run ended before " + std::string(name));
        // Deselects the hero, then lets 2.5 seconds pass, so the picture shows the battle a little
        // after the condition was met.
        Staging::Battle().SetSelectedHero(nullptr);
        studio.StepSeconds(2.5f);
        studio.Shoot(name);
    };

    shootWhen("run-wave-3", [](const GameManager& run) { return run.CurrentWaveNumber() == 3; });
    shootWhen("run-gold-stage", [](const GameManager& run) { return run.Phase() == RunPhase::GoldScoring; });
    shootWhen("run-mini-boss", [](const GameManager& run) { return run.ActiveMiniBoss() != nullptr; });
    shootWhen("run-wave-24", [](const GameManager& run) { return run.CurrentWaveNumber() == 24; });
    shootWhen("run-final-boss", &GameManager::IsFinalWaveBossActive);
});

} // namespace
} // namespace Keepstone
