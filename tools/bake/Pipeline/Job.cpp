/*
 * Finds source files by suffix for the planning steps, and writes job results while recording
 * their paths, which the runner later keeps in its ledger.
 */
#include "Pipeline/Job.h"

#include "Pipeline/BakeError.h"
#include "Pipeline/Files.h"

#include <algorithm>

namespace Keepstone
{
std::vector<std::string> BakeSettings::FindSources(std::string_view suffix) const
{
    if (!std::filesystem::is_directory(content))
        throw BakeError("no content folder at {}", content.string());

    std::vector<std::string> sources;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content))
    {
        if (entry.is_regular_file() && entry.path().native().ends_with(suffix))
            sources.push_back(entry.path().lexically_relative(content).generic_string());
    }
    // Directory iteration has no fixed order; sorting makes plans the same on each run and
    // machine.
    std::ranges::sort(sources);
    return sources;
}

void JobOutput::Write(const std::filesystem::path& file, std::string_view bytes)
{
    WriteWholeFile(file, bytes);
    files.push_back(file.string());
}
} // namespace Keepstone
