/*
 * Reads the command line, then either bakes the content folder into resources or draws a contact
 * sheet of chosen pictures into one PNG. ReadOptions fills the options and may end the program
 * with a status; otherwise Run does the work and gathers error texts. main adds the text of an
 * exception to them, prints each distinct error once and takes the exit status from whether there
 * were any.
 */
#include "Engine/Base/CommandLine.h"
#include "Engine/Base/Strings.h"
#include "Pictures/ContactSheet.h"
#include "Pictures/Rasterizer.h"
#include "Pipeline/Files.h"
#include "Steps.h"

#include <fmt/core.h>

#include <charconv>
#include <set>
#include <thread>

namespace Keepstone
{
namespace
{
constexpr int MaxThreads = 256;
constexpr double MaxSheetScale = 64;

struct BakeOptions
{
    std::string content = "content";
    std::string resources = "build/release/Resources";
    std::string cache;
    int threads = static_cast<int>(std::thread::hardware_concurrency());
    std::string sheetFile;
    ContactSheetOptions sheet;
};

bool ParseScale(std::string_view text, double& scale)
{
    // Text that is no number becomes 0 and is refused together with a real zero. A scale of 64
    // still passes.
    scale = ParseNumber<double>(text).value_or(0);
    return scale > 0 && scale <= MaxSheetScale;
}

bool ParseColour(std::string_view text, Rgba& colour)
{
    std::uint32_t rgb = 0;
    // from_chars stops at the first character that is no hex digit, so anything short of the end
    // is refused. Six digits fill 24 bits: "579e3b" gives 87, 158 and 59.
    const char* end = text.data() + text.size();
    // The end is given, so the text need not be terminated.
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage)
    if (text.size() != 6 || std::from_chars(text.data(), end, rgb, 16).ptr != end)
        return false;
    colour = {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb),
              255};
    return true;
}

/// The status to exit with, or none when there is work to do.
std::optional<int> ReadOptions(int argc, char** argv, BakeOptions& options)
{
    ContactSheetOptions& sheet = options.sheet;
    CommandLine line("bake", "Bakes the content into the game's resources, or draws a contact sheet of pictures.");
    line.Rest("PATH", "sheet: the beginning of the pictures' paths; * and ? are wildcards", sheet.patterns);
    line.Text("--content", "DIR", "the sources (default: content)", options.content);
    line.Text("--resources", "DIR", "where the results go (default: build/release/Resources)", options.resources);
    line.Text("--cache", "DIR", "intermediate results (default: BakeCache, beside the resources)", options.cache);
    line.Integer("--jobs", "threads (default: one for each core)", 1, MaxThreads, options.threads);
    line.Text("--sheet", "FILE", "draw a contact sheet into this PNG instead of baking", options.sheetFile);
    line.Option("--scale", "X", "sheet: pixels to a logical pixel (default: 1)",
                [&](std::string_view text) { return ParseScale(text, sheet.scale); });
    line.Integer("--width", "sheet: where rows wrap, in pixels (default: 1800)", 1, MaxPageSize, sheet.width);
    line.Option("--background", "RRGGBB", "sheet: the colour behind the pictures (default: grass green)",
                [&](std::string_view text) { return ParseColour(text, sheet.background); });

    const std::optional<int> status = line.Parse(argc, argv);
    // Both empty means a bake and both given means a sheet, so only one without the other goes on
    // to the usage error.
    if (status || options.sheetFile.empty() == sheet.patterns.empty())
        return status;
    fmt::print(stderr, "bake: picture paths and --sheet go together; see --help\n");
    return CommandLine::UsageStatus;
}

/// The ledger compares file names as text, so one folder must always have one spelling.
std::filesystem::path Canonical(const std::filesystem::path& folder)
{
    // The path is made absolute first, since weakly_canonical can leave it relative when no part
    // of it exists. Appending an empty name ends it in a slash, so "out" and "out/" come out
    // alike.
    return std::filesystem::weakly_canonical(std::filesystem::absolute(folder)) / "";
}

void Run(const BakeOptions& options, std::vector<std::string>& errors)
{
    BakeSettings settings{
        .content = options.content, .resources = Canonical(options.resources), .threads = options.threads};
    // A sheet leaves the cache folder and the baker version unset and writes nothing but its PNG.
    if (!options.sheetFile.empty())
    {
        WriteWholeFile(options.sheetFile, DrawContactSheet(settings, options.sheet, errors).EncodePng());
        return;
    }

    // Resources in "/a/Resources/" put the default cache in "/a/BakeCache".
    settings.cache =
        options.cache.empty() ? (settings.resources / "../BakeCache").lexically_normal() : Canonical(options.cache);
    // The program holds exactly the code that shapes the results, and none of the game's.
    settings.bakerVersion = Fingerprint().Add(ReadWholeFile("/proc/self/exe")).Value();
    const BakeReport report = BakeContent(settings);
    for (const std::string& note : report.notes)
        fmt::print("bake: {}\n", note);
    errors = report.errors;
}
} // namespace
} // namespace Keepstone

int main(int argc, char** argv)
{
    Keepstone::BakeOptions options;
    if (const auto status = Keepstone::ReadOptions(argc, argv, options))
        return *status;

    // Lives outside the try block, so faults collected before an exception are still printed
    // beside it.
    std::vector<std::string> errors;
    try
    {
        Keepstone::Run(options, errors);
    }
    catch (const std::exception& error)
    {
        errors.emplace_back(error.what());
    }

    // A fault in a shared file is met once for every picture that uses it.
    for (const std::string& error : std::set(errors.begin(), errors.end()))
        fmt::print(stderr, "bake: error: {}\n", error);
    // A sheet may have been written in spite of faulty sources, but the status still reports
    // failure.
    return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
