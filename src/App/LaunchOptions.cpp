/*
 * Holds what programs share at launch: common options, a checked resource folder, and a wrapper
 * that turns exceptions into an exit status.
 */
#include "App/LaunchOptions.h"

#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>

namespace Keepstone
{

void LaunchOptions::AddTo(CommandLine& commandLine)
{
    // The help text shows what `size` holds at this moment, so a program with another default must
    // set it before this call.
    commandLine.Size("--size", fmt::format("the screen's size (default {}x{})", size.x, size.y), size);
    commandLine.Flag("--mobile", "use the phone layout", mobile);
    commandLine.Text("--resources", "DIR", "the folder of the baked content", resources);
}

ResourceFolder OpenResourceFolder(const std::string& path)
{
    ResourceFolder folder(path);
    if (!folder.Exists())
        throw std::runtime_error("there is no resource folder at " + path);
    return folder;
}

int RunProgram(std::string_view name, const std::function<int()>& work)
{
    try
    {
        return work();
    }
    catch (const std::exception& exception)
    {
        // Only exceptions derived from std::exception are caught; anything else passes through.
        fmt::print(stderr, "{}: {}\n", name, exception.what());
        return EXIT_FAILURE;
    }
}

} // namespace Keepstone
