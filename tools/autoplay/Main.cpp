/*
 * Turns the command line into AutoplayOptions, sets up a game without its interface, plays one
 * battle to its end and prints the result as one line of JSON. The option variables hold the
 * defaults when they are registered, and parsing overwrites them, so they are read only
 * afterwards.
 */
#include "App/GameSetup.h"
#include "App/LaunchOptions.h"
#include "Core/Data/EnumText.h"
#include "autoplay/Autoplayer.h"
#include "driver/GameDriver.h"

#include <fmt/core.h>

#include <cstdlib>

namespace Keepstone
{
namespace
{

/// Any slower and a frame would be longer than the engine lets one count.
constexpr int SlowestFrameRate = 10;
constexpr int FastestFrameRate = 1000;

// The files are declared before the driver that is built on them, and so outlive it. A battle
// scene that does not start gives a failure code and no JSON.
int Play(const AutoplayOptions& options, bool effects, const std::string& resources)
{
    const ResourceFolder files = OpenResourceFolder(resources);
    GameDriver driver(files);
    SetUpGame(driver.runtime, {.effects = effects, .audio = effects, .interface = false});
    if (!driver.runtime.Start(BattleScene))
        return EXIT_FAILURE;
    // The battle needs its first frame before an Autoplayer can take it over.
    driver.Step();

    fmt::print("{}\n", Autoplayer(driver, options).PlayToEnd().ToJson());
    return EXIT_SUCCESS;
}

} // namespace
} // namespace Keepstone

int main(int argc, char** argv)
{
    using namespace Keepstone;
    using Limits = std::numeric_limits<int>;

    AutoplayOptions options;
    std::string speed = "1";
    std::string effects = "off";
    std::string resources = ResourceFolder::DefaultPath();

    CommandLine commandLine("autoplay", "Plays one run without a window and prints its result as a line of JSON.");
    commandLine.Choice("--strategy", "how to play", {StrategyNames.begin(), StrategyNames.end()}, options.strategy);
    commandLine.Integer("--seed", "the seed of the run and of the offers", Limits::min(), Limits::max(), options.seed);
    // An unknown name leaves the option empty, and the false returned reports it as unusable.
    commandLine.Option("--first-hero", "TYPE", "the first recruit, such as SwordSaint", [&](std::string_view name) {
        options.firstHero = TryParseEnum<HeroType>(name);
        return options.firstHero.has_value();
    });
    commandLine.Choice("--speed", "the battle speed", {"1", "2", "4"}, speed);
    commandLine.Integer("--fps", "frames a second", SlowestFrameRate, FastestFrameRate, options.framesPerSecond);
    commandLine.Choice("--effects", "run the effects and the sound too", {"on", "off"}, effects);
    commandLine.Flag("--check", "check the run's invariants every frame, and fail at the first broken one",
                     options.checkInvariants);
    commandLine.Text("--resources", "DIR", "the folder of the baked content", resources);
    // A status here means that the program is to end now, without playing.
    if (const auto status = commandLine.Parse(argc, argv))
        return *status;

    options.speed = std::stoi(speed);
    return RunProgram("autoplay", [&] { return Play(options, effects == "on", resources); });
}
