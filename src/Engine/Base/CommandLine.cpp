/*
 * Turns each declared option or argument into an entry whose parser writes straight into a
 * variable of the caller, then walks the command line and hands each word to the matching parser.
 * The parsers hold references, so those variables must outlive the call to Parse. A variable whose
 * option is not given keeps its value, which therefore serves as the default.
 */
#include "Engine/Base/CommandLine.h"

#include "Engine/Base/Strings.h"

#include <fmt/format.h>

namespace Keepstone
{
namespace
{

constexpr int MaxScreenSide = 8192;

CommandLine::Parser StoreIn(std::string& value)
{
    return [&value](std::string_view text) {
        value = text;
        return true;
    };
}

// Both bounds are inclusive, and the value is written only once the number has passed them.
bool ParseInteger(std::string_view text, int min, int max, int& value)
{
    const auto number = ParseNumber<int>(text);
    if (!number || *number < min || *number > max)
        return false;
    value = *number;
    return true;
}

} // namespace

CommandLine::CommandLine(std::string programName, std::string whatItDoes)
    : program(std::move(programName)), summary(std::move(whatItDoes))
{
}

void CommandLine::Flag(std::string name, std::string help, bool& value)
{
    // The empty value name tells Parse not to consume the next word. The assignment yields true,
    // which also accepts the flag.
    Option(std::move(name), "", std::move(help), [&value](std::string_view) { return value = true; });
}

void CommandLine::Option(std::string name, std::string valueName, std::string help, Parser parser)
{
    options.push_back({std::move(name), std::move(valueName), std::move(help), std::move(parser)});
}

void CommandLine::Text(std::string name, std::string valueName, std::string help, std::string& value)
{
    Option(std::move(name), std::move(valueName), std::move(help), StoreIn(value));
}

void CommandLine::Integer(std::string name, std::string help, int min, int max, int& value)
{
    Option(std::move(name), "N", std::move(help),
           [min, max, &value](std::string_view text) { return ParseInteger(text, min, max, value); });
}

void CommandLine::Choice(std::string name, std::string help, std::vector<std::string> choices, std::string& value)
{
    // Must be built before the choices move into the parser. Choices "low" and "high" show as
    // "low|high" in the help and in a refusal.
    std::string valueName = fmt::format("{}", fmt::join(choices, "|"));
    Option(std::move(name), std::move(valueName), std::move(help),
           [allowed = std::move(choices), &value](std::string_view text) {
               value = text;
               return std::ranges::find(allowed, text) != allowed.end();
           });
}

void CommandLine::Size(std::string name, std::string help, Vec2i& value)
{
    Option(std::move(name), "WxH", std::move(help), [&value](std::string_view text) {
        const size_t cross = text.find('x');
        // "640x480" splits at the first 'x' into 640 and 480, each of which must lie in
        // 1..MaxScreenSide.
        return cross != std::string_view::npos && ParseInteger(text.substr(0, cross), 1, MaxScreenSide, value.x) &&
               ParseInteger(text.substr(cross + 1), 1, MaxScreenSide, value.y);
    });
}

void CommandLine::Argument(std::string valueName, std::string help, std::string& value)
{
    arguments.push_back({"", std::move(valueName), std::move(help), StoreIn(value)});
}

void CommandLine::Rest(std::string valueName, std::string help, std::vector<std::string>& values)
{
    // There is one such entry, so a second call replaces the first.
    rest = {"", std::move(valueName), std::move(help), [&values](std::string_view text) {
                values.emplace_back(text);
                return true;
            }};
}

std::optional<int> CommandLine::Parse(int argc, const char* const* argv) const
{
    // Points at the next required argument still to be filled.
    auto argument = arguments.begin();
    for (int index = 1; index < argc; ++index)
    {
        const std::string_view word = argv[index];
        // Takes effect where it stands: words before it have already been parsed, and a bad one
        // among them is refused first.
        if (word == "--help")
        {
            PrintHelp();
            return 0;
        }
        // Plain words fill the required arguments in order, then go to the rest. When neither can
        // take one, it falls through and is refused as an unknown option.
        if (!word.starts_with('-') && (argument != arguments.end() || rest))
        {
            (argument != arguments.end() ? *argument++ : *rest).parser(word);
            continue;
        }

        // The whole word must equal the name, so names are registered with their dashes and
        // "--name=value" is not split.
        const auto option = std::ranges::find(options, word, &Entry::name);
        if (option == options.end())
            return Refuse(fmt::format("unknown option '{}'", word));
        const bool takesValue = !option->valueName.empty();
        // The index advances only for an option with a value, and from here on argv[index] is that
        // value. It may start with a dash, so "-5" can be given as a number.
        if (takesValue && ++index == argc)
            return Refuse(fmt::format("{} needs a value ({})", word, option->valueName));
        if (!option->parser(takesValue ? argv[index] : ""))
            return Refuse(fmt::format("'{}' is not a valid value for {} {}", argv[index], word, option->valueName));
    }
    if (argument != arguments.end())
        return Refuse(fmt::format("{} is missing", argument->valueName));
    return std::nullopt;
}

void CommandLine::PrintHelp() const
{
    fmt::print("Usage: {} [options]", program);
    for (const Entry& argument : arguments)
        fmt::print(" {}", argument.valueName);
    if (rest)
        fmt::print(" [{}...]", rest->valueName);
    fmt::print("\n{}\n\n", summary);

    const auto printRow = [](std::string_view usage, std::string_view help) {
        // Pads the usage to 28 columns; a longer one is not cut but pushes its help text to the
        // right.
        fmt::print("  {:<28} {}\n", usage, help);
    };
    for (const Entry& argument : arguments)
        printRow(argument.valueName, argument.help);
    if (rest)
        printRow(rest->valueName, rest->help);
    for (const Entry& option : options)
        printRow(option.name + ' ' + option.valueName, option.help);
    printRow("--help", "show this text");
}

// Returns the exit status so that Parse can report a problem and leave in one statement.
int CommandLine::Refuse(std::string_view problem) const
{
    fmt::print(stderr, "{}: {}; see --help\n", program, problem);
    return UsageStatus;
}

} // namespace Keepstone
