#include "CommandLine.h"
#include "Pipeline/Files.h"
#include "Steps.h"

#include <fmt/core.h>

#include <set>

namespace Keepstone
{
namespace
{
constexpr int BadOptionStatus = 2;

void Bake(BakeSettings settings, std::vector<std::string>& errors)
{
    // The program holds exactly the code that shapes the results, and none of the game's.
    settings.bakerVersion = Fingerprint().Add(ReadWholeFile("/proc/self/exe")).Value();
    const BakeReport report = BakeContent(settings);
    for (const std::string& note : report.notes)
        fmt::print("bake: {}\n", note);
    errors = report.errors;
}

int Execute(const BakeCommand& command)
{
    std::vector<std::string> errors;
    try
    {
        if (command.help)
            fmt::print("{}", BakeUsage);
        else if (command.sheetFile.empty())
            Bake(command.settings, errors);
        else
            WriteWholeFile(command.sheetFile, DrawContactSheet(command.settings, command.sheet, errors).EncodePng());
    }
    catch (const std::exception& error)
    {
        errors.emplace_back(error.what());
    }

    // A fault in a shared file is met once for every picture that uses it.
    for (const std::string& error : std::set(errors.begin(), errors.end()))
        fmt::print(stderr, "bake: error: {}\n", error);
    return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
} // namespace
} // namespace Keepstone

int main(int argc, char** argv)
{
    using namespace Keepstone;
    try
    {
        return Execute(ParseBakeCommand(std::vector<std::string>(argv + 1, argv + argc)));
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "bake: {} (see --help)\n", error.what());
        return BadOptionStatus;
    }
}
