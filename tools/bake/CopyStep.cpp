/*
 * Plans one job for each plain source, which writes the bytes unchanged under the same path.
 */
#include "CopyStep.h"

#include "Pipeline/Files.h"
#include "Sound/SoundStep.h"

#include <nlohmann/json.hpp>

namespace Keepstone
{
void PlanCopies(const BakeSettings& settings, BakePlan& plan)
{
    for (const std::string_view suffix : {".json", ".glsl", ".txt"})
    {
        for (const std::string& source : settings.FindSources(suffix))
        {
            // Sound sources are left out here even when their ending matches.
            if (source.ends_with(SoundSourceSuffix))
                continue;
            const std::string bytes = ReadWholeFile(settings.content / source);
            const auto copy = [source, bytes](JobOutput& output) {
                // Parsed only so that a syntax error throws and fails the job before anything is
                // written.
                if (source.ends_with(".json"))
                    std::ignore = nlohmann::json::parse(bytes);
                output.WriteResource(source, bytes);
            };
            // The bytes are read while planning because the fingerprint is made from them.
            plan.jobs.push_back({source, Fingerprint().Add(bytes), copy});
        }
    }
}
} // namespace Keepstone
