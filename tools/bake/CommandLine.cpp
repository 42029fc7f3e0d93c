/*
 * Turns the program's arguments into a BakeCommand. ParseBakeCommand sets the defaults, then goes
 * through the arguments once: those with a leading dash go to SetOption, which fetches a value
 * when the option has one, and the others become picture patterns. The folders for results and
 * cache are brought to one spelling only at the end, when the options can no longer change them.
 */
#include "CommandLine.h"

#include "Drawing/XmlNode.h"
#include "Pictures/Rasterizer.h"
#include "Pipeline/BakeError.h"

#include <thread>

namespace Keepstone
{
const char* const BakeUsage =
    R"(Usage: bake [options]                          bake the content into the game's resources
       bake --sheet FILE.png [options] PATH...  draw the pictures whose resource paths begin with a PATH
                                                (* and ? are wildcards)

  --content DIR        the sources (default: content)
  --resources DIR      where the results go (default: build/release/Resources)
  --cache DIR          intermediate results (default: BakeCache, beside the resources)
  --jobs N             threads (default: one for each core)
  --scale X            sheet: pixels to a logical pixel (default: 1)
  --width N            sheet: where rows wrap, in pixels (default: 1800)
  --background RRGGBB  sheet: the colour behind the pictures (default: grass green)
  --help               this text
)";

namespace
{
constexpr double MaxThreads = 256;
constexpr double MinScale = 0.01;
constexpr double MaxScale = 64;

// Accepts exactly one number, with both limits included. Callers that need a whole number cut off
// the fraction, so 2.5 threads become 2.
double ParseNumber(const std::string& option, const std::string& value, double min, double max)
{
    const auto numbers = ParseNumbers(value);
    if (!numbers || numbers->size() != 1 || numbers->front() < min || numbers->front() > max)
        throw BakeError("{} needs a number from {} to {}, not \"{}\"", option, min, max, value);
    return numbers->front();
}

Rgba ParseColour(const std::string& option, const std::string& value)
{
    // The digits are checked first because stoi would accept a sign or stop at the first bad
    // character. For example, 80FF00 gives 128, 255 and 0, always fully opaque.
    if (value.size() != 6 || value.find_first_not_of("0123456789abcdefABCDEF") != value.npos)
        throw BakeError("{} needs six hexadecimal digits, not \"{}\"", option, value);
    const auto channel = [&](std::size_t at) {
        return static_cast<std::uint8_t>(std::stoi(value.substr(at, 2), nullptr, 16));
    };
    return {channel(0), channel(2), channel(4), 255};
}

// The value comes through a function so that an option without one, such as --help, does not use
// up the next argument.
void SetOption(BakeCommand& command, const std::string& option, const std::function<std::string()>& takeValue)
{
    if (option == "--help")
        command.help = true;
    else if (option == "--content")
        command.settings.content = takeValue();
    else if (option == "--resources")
        command.settings.resources = takeValue();
    else if (option == "--cache")
        command.settings.cache = takeValue();
    else if (option == "--jobs")
        command.settings.threads = static_cast<int>(ParseNumber(option, takeValue(), 1, MaxThreads));
    else if (option == "--sheet")
        command.sheetFile = takeValue();
    else if (option == "--scale")
        command.sheet.scale = ParseNumber(option, takeValue(), MinScale, MaxScale);
    else if (option == "--width")
        command.sheet.width = static_cast<int>(ParseNumber(option, takeValue(), 1, MaxPageSize));
    else if (option == "--background")
        command.sheet.background = ParseColour(option, takeValue());
    else
        throw BakeError("unknown option {}", option);
}

/// The ledger compares file names as text, so one folder must always have one spelling.
std::filesystem::path Canonical(const std::filesystem::path& folder)
{
    // The inner empty part adds a trailing separator and the outer one keeps it, so build, ./build
    // and build/ all end as the same absolute path with one separator at its end. The folder need
    // not exist yet.
    return std::filesystem::weakly_canonical(std::filesystem::absolute(folder) / "").lexically_normal() / "";
}
} // namespace

BakeCommand ParseBakeCommand(std::span<const std::string> arguments)
{
    BakeCommand command;
    BakeSettings& settings = command.settings;
    settings.content = "content";
    settings.resources = "build/release/Resources";
    settings.threads = static_cast<int>(std::thread::hardware_concurrency());

    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        // This reference stays on the option while takeValue moves the index on, so the error
        // names the option and not its value.
        const std::string& argument = arguments[i];
        const auto takeValue = [&] {
            // Moves the loop's own index, so the value is not read again as an argument. It is
            // taken as it is, even with a leading dash.
            if (++i == arguments.size())
                throw BakeError("{} needs a value", argument);
            return arguments[i];
        };
        if (argument.starts_with('-'))
            SetOption(command, argument, takeValue);
        else
            command.sheet.patterns.push_back(argument);
    }
    // Both empty means a bake and both set means a sheet; just one of them is an error. A request
    // for help is let through.
    if (!command.help && command.sheetFile.empty() != command.sheet.patterns.empty())
        throw BakeError("picture paths and --sheet go together");

    settings.resources = Canonical(settings.resources);
    // Relies on the line above: the default is found from the final resources folder, so
    // build/release/Resources gives build/release/BakeCache.
    settings.cache = Canonical(settings.cache.empty() ? settings.resources / "../BakeCache" : settings.cache);
    return command;
}
} // namespace Keepstone
